/*
 * Checks the effects shown when items are dropped into a box: a rainbow flash, a burst of
 * particles and words of praise. The constructor starts one level for both tests and empties its
 * bag, so the Cup and the Mug count as thrown items while the Stray does not.
 */
#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "tests/support/menu_test.h"

namespace Testing {
namespace {

class DropEffectsTest : public MenuTest {
protected:
    static constexpr Vec2 Shelf{0, 4};

    DropEffectsTest() {
        StartLevel(R"(
            {"template": "box", "name": "Shelf", "position": [0, 4]},
            {"template": "item", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"}},
            {"template": "item", "name": "Mug", "ItemDragIntoBoxController": {"_box": "Shelf"}},
            {"template": "item", "name": "Stray", "position": [4, 0], "ItemDragIntoBoxController": {"_box": "Shelf"}},
            {"template": "thing", "position": [0, -4], "BagThrowItemController": {"_throwAllOnOneClick": true,
             "_itemsWithDropOffPos": [{"DropOffPosition": [-2, 0], "Items": ["Cup"]},
                                      {"DropOffPosition": [2, 0], "Items": ["Mug"]}]}})");
        Unpack();
    }

    /// Places the cup that many times, and gives the words of praise that were shown, "-" for none.
    std::string PraiseFor(int placings) {
        std::string words;
        for (int i = 0; i < placings; ++i) {
            // The same Cup is placed over and over, so the count is of placings and not of
            // different items.
            Put("Cup", Shelf + Vec2(1, 0));
            const Text* shown = VFXManager::I().Self().FindInChildren<Text>();
            words += shown ? shown->GetText() : "-";
            // Lets the words disappear, or the next placing would read them a second time.
            RunSeconds(2);
        }
        return words;
    }
};

TEST_F(DropEffectsTest, EachThrownItemGetsAFlashAndABurstOfItsOwn) {
    // The Stray never was in the bag, so it gets no flash.
    Put("Stray", Shelf);
    EXPECT_EQ(ShaderOf("Stray"), Shader::Plain);

    Put("Cup", Shelf);
    EXPECT_FALSE(The<ParticleSystem>("Snap").Particles().empty());
    Press("Compass");
    EXPECT_EQ(ShaderOf("Cup"), Shader::Rainbow);

    // The Cup was placed first, so its flash ends first while the Mug's is still running.
    ASSERT_TRUE(RunUntil([] { return ShaderOf("Cup") == Shader::Plain; }, 1));
    EXPECT_EQ(ShaderOf("Mug"), Shader::Rainbow);

    // The Mug is destroyed in the middle of its flash, and time must run on without trouble. Named
    // throws for an object that does not exist, which shows that the bursts have been removed.
    Named("Mug").Destroy();
    RunSeconds(3);
    EXPECT_THROW(Named("Snap"), std::exception);
}

TEST_F(DropEffectsTest, EveryThirdPlacingOfALevelIsPraisedMoreWarmly) {
    // Praise comes at placings 3, 6, 9, 12 and 15. The fifth repeats the last word, so the list
    // stays at its end and does not start over.
    EXPECT_EQ(PraiseFor(16), "--Nice!--Great!--Amazing!--Perfect!--Perfect!-");
    // Placing 16 has already begun a new group of three. Unless the start of a game clears the
    // count, the next praise would come at the second placing and not at the third.
    GeneralGameManager::I().OnGameStart.Raise();
    EXPECT_EQ(PraiseFor(3), "--Nice!");
}

}  // namespace
}  // namespace Testing
