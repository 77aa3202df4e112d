/*
 * Builds small scenes from inline JSON, acts on them with a finger or with direct calls, and
 * checks what alpha the fade components leave behind. The fixture lays out one cloth, two stains
 * and a wide area; the collision tests grab "Tool" and steer it with ClothTo, while the pause test
 * calls the fade interface itself. The box and self-fade tests build scenes of their own. Results
 * are read as alpha, completion and the number of playing sounds, so the time that passes between
 * two steps is part of what is expected.
 */
#include "gameplay/fades/item_fade_other.h"
#include "gameplay/fades/item_fade_self.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class FadesTest : public ToolTest {
protected:
    /// A cloth that may fade, with the stains "Ink" and "Jam", and a wide "Area" above them.
    FadeStatus& BuildCloth(std::string_view component, std::string_view dragFields = "") {
        // Ink and Jam lie at y 0, six units apart, so the cloth can touch one without the other.
        // Area spans x -4 to 4 and y 4 to 6, out of reach of a cloth that visits the stains.
        BuildTool(component, R"({"template": "thing", "name": "Ink", "position": [-3, 0]},
            {"template": "thing", "name": "Jam", "position": [3, 0]},
            {"name": "Area", "position": [0, 5], "BoxCollider": {"size": [8, 2]}})",
                  dragFields);
        // The gate is opened here for the tests that use this helper. The Egg in the box test
        // comes from its own scene and has to be opened there.
        auto& cloth = The<FadeStatus>("Tool");
        cloth.SetEnableToFadeOther(true);
        return cloth;
    }

    // Sends the tip one unit above the place, so {-3, 0} reaches TipTo as {-3, 1}. Tests therefore
    // name the spot meant for the cloth, not for its tip.
    void ClothTo(Vec2 place, double staySeconds = 0.05) { TipTo(place + Vec2(0, 1), staySeconds); }
};

TEST_F(FadesTest, APauseKeepsTheTimeThatIsOwed) {
    auto& cloth = BuildCloth(
        R"("ItemFadeOther": {"Targets": [{"SpriteRenderer": "Ink", "Delay": 0.5, "Duration": 1, "Mode": "FadeOut"}]})");
    // Starting while a fade is already running must be refused, hence true and then false. The 2
    // seconds after StopFade are longer than the whole delay and duration of 1.5, so a fade that
    // ran on while stopped would show up in the next check.
    const auto fadeFor = [&](double seconds) {
        EXPECT_TRUE(cloth.DoFadeTarget());
        EXPECT_FALSE(cloth.DoFadeTarget());
        RunSeconds(seconds);
        cloth.StopFade();
        RunSeconds(2);
    };

    // Spends 0.3 of the 0.5 delay, so the alpha hasn't moved yet.
    fadeFor(0.3);
    EXPECT_EQ(AlphaOf("Ink"), 1);
    // The first 0.2 seconds finish the delay and the other 0.5 are half of the fade. The alpha is
    // then 0.25, which is (1 - 0.5) squared, so the fade is eased and not linear.
    fadeFor(0.7);
    EXPECT_NEAR(AlphaOf("Ink"), 0.25, 0.04);
    // Brings the total to 1.45 of the 1.5 seconds. The 0.05 still owed is covered by the last call
    // of 0.1.
    fadeFor(0.45);
    EXPECT_FALSE(cloth.IsCompleted());
    fadeFor(0.1);
    EXPECT_EQ(AlphaOf("Ink"), 0);
    EXPECT_TRUE(cloth.IsCompleted());
}

TEST_F(FadesTest, FadesWhatItTouchesAndCompletesBackHome) {
    auto& cloth = BuildCloth(
        R"("ItemFadeOtherWhenCollide": {"_itemDrag": ".", "_isCheckCollide": true, "_sfx": "sounds/scrub",
        "Targets": [{"SpriteRenderer": "Ink", "Mode": "FadeOut"}, {"SpriteRenderer": "Jam", "Mode": "FadeOut"}]})",
        R"("_canBackPositionWhenDrop": true)");
    RunSeconds(1.1);
    Grab("Tool");
    ClothTo({-3, 0});
    EXPECT_EQ(Vec2(AlphaOf("Ink"), AlphaOf("Jam")), Vec2(0, 1));
    ClothTo({3, 0});
    EXPECT_EQ(AlphaOf("Jam"), 0);
    // Two stains were touched, yet one sound plays.
    EXPECT_EQ(SoundsPlaying(), 1);

    // Both stains are gone, but the cloth isn't home, and completion waits for that.
    FingerUp();
    EXPECT_FALSE(cloth.IsCompleted());
    RunSeconds(0.3);
    EXPECT_TRUE(cloth.IsCompleted());
}

TEST_F(FadesTest, AnyObjectOfTheAreasNameStartsAll) {
    auto& cloth = BuildCloth(
        R"("ItemFadeAllOtherWhenCollide": {"_areaCollide": "Area", "Targets": [{"SpriteRenderer": "Ink", "Mode": "FadeOut"}]})");
    // Now two objects are called "Area". The touch at {3, 0} is far below the wide one, so
    // completion there proves that the match goes by name and not by one particular object.
    Named("Jam").SetName("Area");
    Grab("Tool");
    ClothTo({-3, 0});
    EXPECT_FALSE(cloth.IsCompleted());
    ClothTo({3, 0});
    EXPECT_TRUE(cloth.IsCompleted());
}

TEST_F(FadesTest, RubbingFadesOnlyWhileMovingWithinTheArea) {
    BuildCloth(
        R"("ItemFadeAllOtherWhenCollideNDragContinuos": {"_areaCollider": "Area", "_sfxWhenCollide": "sounds/scrub",
        "Targets": [{"SpriteRenderer": "Ink", "Duration": 3, "Mode": "FadeOut"}]})");
    // Compares the alpha before and after a move of 0.6 seconds. Given the place where the finger
    // already is, it tests holding still.
    const auto fadesOnTheWayTo = [&](Vec2 place) {
        const float before = AlphaOf("Ink");
        FingerMove(OnScreen(place), 0.6);
        return AlphaOf("Ink") < before;
    };

    Grab("Tool");
    ClothTo({-2, 5}, 0.3);
    // Inside the area but at rest, nothing fades although the sound plays.
    EXPECT_FALSE(fadesOnTheWayTo({-2, 5}));
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_TRUE(fadesOnTheWayTo({2, 5}));
    ClothTo({0, -3});
    EXPECT_FALSE(fadesOnTheWayTo({2, -3}));
    EXPECT_EQ(SoundsPlaying(), 0);

    // Back in the area, the tool is destroyed while held, and its sound must not outlive it.
    ClothTo({0, 5});
    Named("Tool").Destroy();
    RunFrames(2);
    EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(FadesTest, SubTargetsStartWithTheirParentAndAreNotWaitedFor) {
    auto& cloth = BuildCloth(R"("ItemFadeOtherWhenCollideWithMultiTaget": {"_isCheckCollide": true,
        "_enableDelayWaitingAnimation": true, "_timeDelay": 0.5, "Targets": [{"SpriteRenderer": "Ink", "Mode": "FadeOut",
            "SubTarget": [{"SpriteRenderer": "Jam", "Duration": 1, "Mode": "FadeOut"}]}]})");
    Grab("Tool");
    // 0.4 seconds lie within the 0.5 of _timeDelay. After 0.6 more, Ink is gone and Jam is half
    // way through its own second, at about 0.25, yet the cloth counts as complete.
    ClothTo({-3, 0}, 0.4);
    EXPECT_EQ(AlphaOf("Ink"), 1);
    RunSeconds(0.6);
    EXPECT_TRUE(cloth.IsCompleted());
    EXPECT_NEAR(AlphaOf("Jam"), 0.25, 0.1);
}

TEST_F(FadesTest, DropsIntoABoxStartTheItemsAndTheBoxesFades) {
    Build(R"({"template": "box", "name": "Pot", "position": [0, 5],
         "BoxFadeOtherWhenDropIntoBox": {"_boxController": ".", "_needAllItemDropIntoBox": true,
                                         "Targets": [{"SpriteRenderer": "Lid", "Mode": "FadeOut"}]}},
        {"template": "thing", "name": "Lid", "position": [4, 0]},
        {"template": "thing", "name": "Salt", "position": [-2, 0], "ItemDragIntoBoxController": {"_box": "Pot"}},
        {"template": "thing", "name": "Egg", "ItemDragIntoBoxController": {"_box": "Pot"},
         "ItemFadeAllOtherWhenDropIntoBox": {"Targets": [{"SpriteRenderer": ".", "Mode": "FadeOut"}]}})");
    // Egg fades itself at its own drop. The Pot needs all of its items, so Lid stays until Salt is
    // in as well.
    The<FadeStatus>("Egg").SetEnableToFadeOther(true);
    Put("Egg", {0, 5});
    EXPECT_EQ(Vec2(AlphaOf("Egg"), AlphaOf("Lid")), Vec2(0, 1));
    Put("Salt", {1, 5});
    EXPECT_EQ(AlphaOf("Lid"), 0);
}

TEST_F(FadesTest, FadesItselfAndSaysSoOnce) {
    Build(
        R"({"template": "thing", "name": "Mist", "ItemFadeSelf": {"_fadeOutAwake": true, "_exceptSprite": ["Frame"]},
        "children": [{"template": "thing", "name": "Wisp"}, {"template": "thing", "name": "Frame"}]})");
    auto& mist = The<ItemFadeSelf>("Mist");
    EXPECT_EQ(Vec2(AlphaOf("Wisp"), AlphaOf("Frame")), Vec2(0, 1));

    mist.FadeSelf(EFadeMode::FadeOut, 0.2f, 0, [&] { heard.emplace_back("out"); });
    RunSeconds(0.3);
    // A finished fade-out leaves the object inactive.
    EXPECT_FALSE(Named("Mist").IsActive());

    // The third argument is the delay. After 0.6 seconds Mist is active again but Wisp is still at
    // 0; the total of 1.0 seconds is over when 1.1 have passed.
    mist.FadeSelf(EFadeMode::FadeIn, 0.3f, 0.7f, [&] { heard.emplace_back("in"); });
    RunSeconds(0.6);
    EXPECT_TRUE(Named("Mist").IsActive());
    EXPECT_EQ(AlphaOf("Wisp"), 0);
    RunSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("out", "in"));
}

}  // namespace
}  // namespace Testing
