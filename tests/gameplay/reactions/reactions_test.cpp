/*
 * Tests the side effects that follow drags, drops, taps and state changes: objects shown or
 * hidden, sprites swapped, tints faded, sounds looped and orders judged. Scenes come from JSON in
 * which a reaction sits on the dragged item, on the box or on a separate object that refers to
 * others by name. Gestures start the reactions, and the tests then run time to just before and
 * just after a delay to pin down when it ends. Several tests also make a gesture that must have no
 * effect, so a reaction that fires too readily fails as well.
 */
#include "engine/audio/audio_voice.h"
#include "gameplay/reactions/contact_reactions.h"
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"
#include "tests/support/script_test.h"

namespace Testing {
namespace {

using namespace Engine;

using ReactionsTest = ScriptTest;

// The same two delays give different times depending on the component. On the box both run from
// the drop, so Rug goes at 0.5 s and Lamp comes at 1 s. On the item the second starts when the
// first ends, so Rug goes at 1 + 0.5 = 1.5 s.
TEST_F(ReactionsTest, ABoxCountsBothDelaysFromTheDropAndAnItemOneAfterTheOther) {
    struct Case {
        const char* on;
        const char* reaction;
        double hiddenAt;
    };
    const Case cases[] = {
        {"Shelf",
         R"("BoxDragToActiveObject": {"_delayActive": 1, "_targetObjects": ["Lamp"], "_delayInactive": 0.5,
                     "_targetDeactiveObjects": ["Rug"]})",
         0.5},
        {"Cup",
         R"("DropInsideToActiveObject": {"_delayActive": 1, "_activeObjects": ["Lamp"], "_delayInactive": 0.5,
                   "_deactiveObjects": ["Rug"]})",
         1.5},
    };
    for (const auto& [on, reaction, hiddenAt] : cases) {
        // The reaction is spliced into just one of the two objects, with a leading comma because
        // it follows other JSON members. Comparing through string_view compares the text; two
        // const char* would compare addresses.
        const std::string shelf = std::string_view(on) == "Shelf" ? std::string(", ") + reaction : "";
        const std::string cup = std::string_view(on) == "Cup" ? std::string(", ") + reaction : "";
        Build(fmt::format(R"({{"template": "box", "name": "Shelf", "position": [0, 4]{}}},
            {{"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {{"_box": "Shelf"}}{}}},
            {{"name": "Lamp", "active": false}}, {{"name": "Rug"}})",
                          shelf, cup));
        DragTo("Cup", {0, 4});
        RunSeconds(hiddenAt - 0.05);
        EXPECT_TRUE(Named("Rug").IsActive()) << on;
        RunSeconds(0.1);
        EXPECT_FALSE(Named("Rug").IsActive()) << on;
        // The check runs 0.05 s after hiddenAt. At 0.55 s Lamp is still waiting for its 1 s, while
        // at 1.55 s it has long been on.
        EXPECT_EQ(Named("Lamp").IsActive(), hiddenAt > 1) << on;
    }

    // Less than a millisecond is no wait at all.
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 4]},
             {"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"},
              "DropInsideToActiveObject": {"_delayActive": 0.0009, "_activeObjects": ["Lamp"]}},
             {"name": "Lamp", "active": false})");
    FingerDown(OnScreen({0, 0}));
    FingerMove(OnScreen({0, 4}));
    FingerUp();  // one frame
    EXPECT_TRUE(Named("Lamp").IsActive());
}

TEST_F(ReactionsTest, TapsRevealTheirEntriesInTurn) {
    for (const bool stopsAtTheLast : {false, true}) {
        // fmt prints a bool as true or false, which is also valid JSON, so the flag can go
        // straight into the scene.
        Build(fmt::format(R"({{"template": "thing", "name": "Box", "SpriteButton": {{}},
            "ItemClickToShowOther": {{"_disableWhenReachedToMaxClick": {}, "_items": [
                {{"NumClick": 1, "Items": ["One"]}}, {{"NumClick": 3, "Items": ["Three"]}}]}}}},
            {{"name": "One", "active": false}}, {{"name": "Three", "active": false}})",
                          stopsAtTheLast));
        std::string seen;
        for (int tap = 0; tap < 4; ++tap) {
            Tap(OnScreen(PlaceOf("Box")));
            // Adds one character per tap: the entry showing, or "-" for none. Tap 2 matches no
            // NumClick and hides One again.
            seen += Named("One").IsActive() ? "1" : Named("Three").IsActive() ? "3" : "-";
        }
        // The runs differ only at tap 4, past the highest NumClick of 3: with the flag set Three
        // stays, without it Three is hidden.
        EXPECT_EQ(seen, stopsAtTheLast ? "1-33" : "1-3-");
    }
}

TEST_F(ReactionsTest, ADropTakesTheSpriteOfTheNearestPointAndTheFirstOfEqualOnes) {
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 4], "BoxCollider": {"size": 6}},
             {"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"},
              "DropInsideToDeform": {"_deformDatas": [{"Sprite": "other", "Position": [-1, 4, 0]},
                                                     {"Sprite": "square", "Position": [1, 4, 0]}]}})");
    // Half a unit from the point at x = 1 and 1.5 from the one at x = -1, so the second entry
    // wins. At x = 0 both are 1 unit away and the list order decides.
    Put("Cup", {0.5, 4});
    EXPECT_EQ(SpriteOf("Cup"), "square");
    Put("Cup", {0, 4});
    EXPECT_EQ(SpriteOf("Cup"), "other");
}

TEST_F(ReactionsTest, AnOrderIsRightOnlyInAStraightColumnFromTopToBottom) {
    content.Write("jar.json",
                  R"({"template": "thing", "partial": true, "ItemDragIntoBoxController": {"_box": "Shelf",
        "_autoSetPositionWhenInBox": true, "_possiblePositionsInBox": [[0, 5, 0], [0, 1, 0], [1, 1, 0], [0, 2, 0]]}})");
    // The box spans y from -1 to 7, which takes in all the listed positions, while both jars start
    // below it and so outside.
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 3], "BoxCollider": {"size": 8}},
             {"template": "jar", "name": "Jam", "position": [-4, -4]}, {"template": "jar", "name": "Tea", "position": [0, -4]},
             {"name": "Order", "ItemSortPositionWhenDroppedIntoBox": {"_sortType": "TopToBottom",
              "_needStraight": true, "_itemsWithRightOrder": ["Jam", "Tea"]}})");
    auto& order = The<ItemSortPositionWhenDroppedIntoBox>("Order");
    int completions = 0;
    order.OnCompleted.Add(Named("Camera"), [&] { ++completions; });
    const std::pair<Vec2, Vec2> tries[] = {
        {{0, 1}, {0, 5}},  // the wrong way round
        {{0, 5}, {1, 1}},  // not in one column
        {{0, 5}, {0, 1}},
    };
    // Jam is listed first and so must be the upper one. Try 1 puts it at y = 1 under Tea at 5; try
    // 2 has the heights right but x = 0 against x = 1. Only the third may complete the order.
    for (const auto& [jam, tea] : tries) {
        Put("Jam", jam);
        Put("Tea", tea);
    }
    EXPECT_TRUE(order.IsCompleted());
    EXPECT_EQ(completions, 1);
    // Tea at y = 2 is still straight below Jam at 5. Completion is announced again for a new right
    // arrangement, not just for the first.
    Put("Tea", {0, 2});
    EXPECT_EQ(completions, 2);
}

TEST_F(ReactionsTest, EyesFollowTheDropsOfTheirStepAndNoOther) {
    BuildScript(R"("State": {})", R"({"template": "thing", "name": "Cup", "ItemDrag": {}},
        {"name": "Open", "active": false}, {"name": "Shut"},
        {"name": "Cat", "EyeInteraction": {"_stateMachine": "Script", "_eyeOpen": "Open", "_eyeClose": "Shut",
         "_eyeWithStates": [{"State": "First", "EyeWithDrags": [{"EyeStatus": "Open", "ItemDrag": "Cup",
                                                              "ItemDragStatus": "Drop"}]}]}})");
    // The cat was made after the script began.
    Script().ChangeState("Second");
    Script().ChangeState("First");
    // Enters the same state twice in a row. A drop listener left over from the repeat would show
    // in the last check, where the step is over and Cup is dropped again.
    Script().ChangeState("First");
    Grab("Cup");
    EXPECT_FALSE(Named("Open").IsActive());
    FingerUp();
    EXPECT_TRUE(Named("Open").IsActive());

    // Puts the eyes back by hand, so that Open turning active below could only come from a
    // reaction to the drop.
    Named("Open").SetActive(false);
    Named("Shut").SetActive(true);
    Script().Next(true);
    DragTo("Cup", {2, 0});
    EXPECT_FALSE(Named("Open").IsActive());
}

TEST_F(ReactionsTest, ALoopInAnAreaStopsWhenTheAreaIsLeftEvenIfSwitchedOff) {
    Build(R"({"name": "Sink", "position": [4, 0], "BoxCollider": {"size": 2}},
             {"template": "thing", "name": "Sponge", "ItemDrag": {},
              "ItemPlaySfxWhenEnterCollide": {"_areaCollide": "Sink", "_sfx": "sounds/scrub"}})");
    auto& sound = The<ItemPlaySfxWhenEnterCollide>("Sponge");
    // The sound has not been enabled yet, so entering the area stays silent. Sponge is then taken
    // out again so that the next entry is a fresh one.
    Put("Sponge", {4, 0});
    EXPECT_EQ(SoundsPlaying(), 0);
    Put("Sponge", {0, 0});

    sound.SetEnable(true);
    Grab("Sponge");
    FingerMove(OnScreen({4, 0}));
    RunFrames(2);
    EXPECT_EQ(SoundsPlaying(), 1);
    // Disabled while the loop is running and Sponge is still inside. Leaving must stop the loop
    // regardless, or it would play on with nothing to end it.
    sound.SetEnable(false);
    FingerMove(OnScreen({0, 0}));
    RunFrames(2);
    EXPECT_EQ(SoundsPlaying(), 0);
    FingerUp();
}

TEST_F(ReactionsTest, AnItemShowsWhileHeldAndTintsActsAndMovesHouseAfterItsDrop) {
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 4],
              "BoxChangeParentWhenDropIntoBox": {"_newParent": "Shelf"}},
             {"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"},
              "ItemDragToActiveObject": {"_targetObjects": ["Steam"], "_targetDeactiveObjects": ["Shadow"],
                                         "_targeAfterObjects": ["Sparkle"]},
              "DropInsideToFadeSprite": {"_datas": [{"Target": "Glow", "FromColor": "#FFFFFF00", "Duration": 0.5}]},
              "ItemDragIntoBoxDoAction": {"_actions": [{"delay": 1, "doAction": [
                {"target": "Lamp", "call": "SetActive", "value": true}]}]}},
             {"name": "Steam", "active": false}, {"name": "Shadow"}, {"name": "Sparkle", "active": false},
             {"name": "Lamp", "active": false}, {"template": "thing", "name": "Glow", "position": [4, 0]})");
    // The alpha of FromColor is applied before any drag, so Glow is invisible from the start.
    EXPECT_EQ(AlphaOf("Glow"), 0);
    Grab("Cup");
    EXPECT_TRUE(Named("Steam").IsActive());
    EXPECT_FALSE(Named("Shadow").IsActive());
    FingerMove(OnScreen({0, 4}));
    FingerUp();
    EXPECT_FALSE(Named("Steam").IsActive());
    EXPECT_TRUE(Named("Shadow").IsActive());
    EXPECT_TRUE(Named("Sparkle").IsActive());
    EXPECT_EQ(Named("Cup").Parent()->Name(), "Shelf");
    RunSeconds(0.2);
    EXPECT_EQ(AlphaOf("Glow"), 0);  // a moment's pause first
    // Now 0.8 s after the drop: the 0.5 s fade and the pause before it are both over, while the
    // action's delay of 1 s is not. The next 0.3 s carry the total to 1.1 s and past it.
    RunSeconds(0.6);
    EXPECT_EQ(AlphaOf("Glow"), 1);
    EXPECT_FALSE(Named("Lamp").IsActive());
    RunSeconds(0.3);
    EXPECT_TRUE(Named("Lamp").IsActive());

    Grab("Cup");  // the pick-up sets the tint back
    EXPECT_EQ(AlphaOf("Glow"), 0);
    FingerUp();
}

TEST_F(ReactionsTest, ABoxLightsUpAtEachThingThatComesIn) {
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 4],
              "BoxCollectItemToFadeSprite": {"_spriteRenderer": [
                {"target": "Glow", "fromColor": "#FFFFFF00", "toColor": "#FFFFFF", "delay": 0.2, "fadeDuration": 0.5}]}},
             {"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"}},
             {"template": "thing", "name": "Glow", "active": false, "position": [4, 0]})");
    // This drop lands outside the box. The second that follows is longer than delay and fade
    // together (0.2 + 0.5 s), so a fade started by mistake would have had time to show.
    DragTo("Cup", {3, -2});
    RunSeconds(1);
    EXPECT_FALSE(Named("Glow").IsActive()) << "only a drop into the box lights it";

    DragTo("Cup", {0, 4});
    // Glow is activated at the drop itself but stays at its transparent fromColor through the
    // delay: alpha is still 0 at 0.15 s and has reached 1 by 0.75 s, just past the 0.7 s total.
    EXPECT_TRUE(Named("Glow").IsActive());
    RunSeconds(0.15);
    EXPECT_EQ(AlphaOf("Glow"), 0);
    RunSeconds(0.6);
    EXPECT_EQ(AlphaOf("Glow"), 1);
}

}  // namespace
}  // namespace Testing
