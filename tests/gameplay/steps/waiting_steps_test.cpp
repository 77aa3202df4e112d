/*
 * Drives steps that wait for the player with simulated taps and drags, and checks at which moment
 * the script moves from "First" to "Second". The tests build a scene, act on it, run some time
 * where an animation or a delay has to pass, and compare Current() before and after the deciding
 * action. Several also check what a step switches on when it is entered and off when it is left.
 * Those that need a tool build their state machine by hand and start it themselves.
 */
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/drag_item_out_of_area.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/steps/click_steps.h"
#include "tests/support/script_test.h"

namespace Testing {
namespace {

using namespace Engine;

using WaitingStepsTest = ScriptTest;

TEST_F(WaitingStepsTest, ClickStepsCountEachTapForTheFirstTargetOfItsObject) {
    // The buttons start disabled, yet the taps below have to count, so it's up to the step to
    // enable them.
    constexpr auto Things =
        R"({"template": "thing", "name": "Cup", "position": [-2, 0], "SpriteButton": {"enabled": false}},
        {"template": "thing", "name": "Pot", "position": [2, 0], "SpriteButton": {"enabled": false}})";
    // The cup needs two taps and the pot one; they are tapped cup, pot, cup.
    for (const auto& [step, tapsToMoveOn] :
         {std::pair{"Step_ClickSomething", 3}, {"Step_ClickOneItemInGroup", 2}}) {
        // Step_ClickSomething wants both targets: two taps on the cup and one on the pot make
        // three. Step_ClickOneItemInGroup is content with one finished target, and the pot is
        // finished by the second tap.
        BuildScript(fmt::format(R"("{}": {{"_disableClickWhenExitState": true,
                                    "_items": [{{"Goj": "Cup", "NumClickToCompleted": 2}}, {{"Goj": "Pot"}}]}})",
                                step),
                    Things);
        int taps = 0;
        for (const char* target : {"Cup", "Pot", "Cup"}) {
            // Stops at the tap that moved the script on, so that taps holds the number that was
            // needed and not the length of the list.
            if (Current() != "First") break;
            Tap(OnScreen(PlaceOf(target)));
            ++taps;
        }
        EXPECT_EQ(Current(), "Second") << step;
        EXPECT_EQ(taps, tapsToMoveOn) << step;
        EXPECT_FALSE(The<SpriteButton>("Cup").IsEnabled()) << step;
    }

    // A second target of the same object is never counted.
    BuildScript(R"("Step_ClickSomething": {"_items": [{"Goj": "Cup"}, {"Goj": "Cup"}]})", Things);
    // Both taps go to the first entry, so the second entry stays at zero and the step can't end.
    Tap(OnScreen(PlaceOf("Cup")));
    Tap(OnScreen(PlaceOf("Cup")));
    EXPECT_EQ(Current(), "First");
}

TEST_F(WaitingStepsTest, ACollectingStepMovesOnInTheDropThatFillsItsLastBox) {
    // B is never moved. With _mustCollectAllItem off, one item in Left and one in Right are
    // enough.
    BuildScript(
        R"("Step_BoxControllerCollectItem": {"_mustCollectAllItem": false, "_closeBoxWhenExitState": true,
                   "_boxes": ["Left", "Right"], "_items": ["A", "B", "C"]})",
        R"({"template": "box", "name": "Left", "position": [-3, 4], "BoxController": {"_isOpen": false}},
                   {"template": "box", "name": "Right", "position": [3, 4]},
                   {"template": "thing", "name": "A", "position": [-3, -2], "ItemDragIntoBoxController": {"_box": "Left"}},
                   {"template": "thing", "name": "B", "position": [0, -2], "ItemDragIntoBoxController": {"_box": "Left"}},
                   {"template": "thing", "name": "C", "position": [3, -2], "ItemDragIntoBoxController": {"_box": "Right"}})");
    Put("A", {-3, 4});
    EXPECT_EQ(Current(), "First");
    // No extra time is run between this drag and the check, so a step that moved on only after a
    // delay would fail here.
    DragTo("C", {3, 4});
    EXPECT_EQ(Current(), "Second");
    EXPECT_FALSE(Box("Left").IsOpen());
}

TEST_F(WaitingStepsTest, AStepWhoseWorkIsDoneAlreadyWaitsForTheNextEvent) {
    // A has no position of its own and starts well away from Shelf, so the step's condition holds
    // from the beginning.
    BuildScript(R"("Step_DragSomethingOutOfBox": {"_items": ["A"], "_disableDragWhenExitState": true})",
                R"({"template": "box", "name": "Shelf", "position": [0, 4]},
                   {"template": "thing", "name": "A", "ItemDragIntoBoxController": {"_box": "Shelf"}})");
    RunSeconds(1);
    EXPECT_EQ(Current(), "First");
    // A goes from one place outside the box to another. The drop changes nothing about the
    // condition; it only gives the step an occasion to check it.
    Put("A", {-3, -3});
    EXPECT_EQ(Current(), "Second");
    EXPECT_FALSE(Item("A").CanDrag());
}

TEST_F(WaitingStepsTest, ClearedItemsSlideOffTheNearerSideOfTheirDrag) {
    struct Case {
        Vec2 to;
        Vec2 end;  // zero where the item stays
    };
    // The larger part of the drag picks the side. For (3, 1) that is across, so x runs to 10 and y
    // stays 1. For (-2, 2) the parts are equal and up wins, so y runs to 20 and x stays -2.
    const Case cases[] = {
        {{0, 0}, {0, -20}},   // nowhere: downward
        {{3, 1}, {10, 1}},    // rightward
        {{-2, 2}, {-2, 20}},  // as far across as up: upward
        {{-1, -3}, {-1, -20}},
    };
    for (const auto& [to, end] : cases) {
        // The item is also told to go back when dropped, and the slide has to win over that. No
        // area is named, so even a drop at the starting point clears it.
        Build(R"({"template": "thing", "name": "Cup", "ItemDrag": {"_canBackPositionWhenDrop": true},
                  "DragItemOutOfArea": {}})");
        Put("Cup", to);
        RunSeconds(0.4);
        EXPECT_TRUE(IsAt("Cup", end)) << to.x << ", " << to.y;
        EXPECT_TRUE(The<DragItemOutOfArea>("Cup").IsRemoved());
        EXPECT_FALSE(Named("Cup").IsActive());
    }

    // Rug reaches from -2 to 2 both ways. The drop at (1, 1) is still on it and the item stays,
    // while (1, -4) is past its lower edge and the item slides down with its x unchanged.
    Build(R"({"name": "Rug", "BoxCollider": {"size": 4}},
             {"template": "thing", "name": "Cup", "ItemDrag": {}, "DragItemOutOfArea": {"_areaCollider": "Rug"}})");
    Put("Cup", {1, 1});
    RunSeconds(1);
    EXPECT_TRUE(IsAt("Cup", {1, 1}));
    Put("Cup", {1, -4});
    RunSeconds(0.5);
    EXPECT_TRUE(IsAt("Cup", {1, -20}));
}

TEST_F(WaitingStepsTest, StepsThatClearThingsAwayWaitForTheLast) {
    for (const char* step : {"Step_CompleteAllItem", "Step_DragToRemoveSomething"}) {
        BuildScript(fmt::format(R"("{}": {{"_items": ["A", "B"]}})", step),
                    R"({"template": "thing", "name": "A", "position": [-2, 0], "ItemDrag": {},
                        "DragItemOutOfArea_ItemStatus": {}},
                       {"template": "thing", "name": "B", "position": [2, 0], "ItemDrag": {},
                        "DragItemOutOfArea_ItemStatus": {}})");
        // Half a second gives the slide time to end before the check, so "First" here means that
        // the step waits for B and not that A is still on its way.
        DragTo("A", {-4, 0});
        RunSeconds(0.5);
        EXPECT_EQ(Current(), "First") << step;
        DragTo("B", {4, 0});
        RunSeconds(0.5);
        EXPECT_EQ(Current(), "Second") << step;
        EXPECT_TRUE(The<DragItemOutOfArea_ItemStatus>("B").IsCompleted());
    }
}

TEST_F(WaitingStepsTest, TongsMoveOnlyTheirOwnStepOnAfterItsDelay) {
    for (const bool isLeftMeanwhile : {false, true}) {
        // This script is part of the tool's scene, so the test has to call Init and StartMachine
        // itself. First is inactive in the content, and entering the state is left to the machine.
        BuildTool(
            R"("DragToPickThenDropItem": {"_paintPoint": "Tip", "_datas": [{"Items": ["A"], "Box": "Tray"}]})",
            R"({"template": "thing", "name": "A", "position": [-3, 0]}, {"name": "Tray", "position": [0, 5]},
                     {"name": "Script", "StateMachine": {"_defaultState": "First"}, "children": [
                      {"name": "First", "active": false, "Step_DragToPickTheDropSomething": {
                       "_picker": "Tool", "_durationDelayToNextStep": 0.5}},
                      {"name": "Second", "State": {}}, {"name": "Last", "State": {}}]})");
        Script().Init();
        Script().StartMachine();
        Grab("Tool");
        TipTo({-3, 0}, 0.3);
        TipTo({0, 5}, 0.3);
        FingerUp();
        RunFrames();
        // Leaves the step while its half second is still running. The pending move must then be
        // dropped, or it would pull the script away from "Last".
        if (isLeftMeanwhile) Script().ChangeState("Last");
        // The checks fall on both sides of the 0.5 second delay: 0.4 is too early, and 0.4 + 0.2 =
        // 0.6 is past it.
        RunSeconds(0.4);
        EXPECT_EQ(Current(), isLeftMeanwhile ? "Last" : "First");
        RunSeconds(0.2);
        EXPECT_EQ(Current(), isLeftMeanwhile ? "Last" : "Second");
    }
}

TEST_F(WaitingStepsTest, OnlyTheAngleStepLocksItsHandleByDefault) {
    for (const auto& [item, step, staysFree] :
         {std::tuple{R"("ItemRotateToAngle": {"_threshold": 5})", "Step_RotateItemToAngle", false},
          std::tuple{R"("ItemRotateToMix": {})", "Step_RotateToMixItem", true}}) {
        // The handle starts locked in the content, so the first check below shows that entering
        // the step frees it. The doubled braces are fmt's way to write a single one.
        BuildScript(fmt::format(R"("{}": {{"_items": ["Knob"]}})", step),
                    fmt::format(R"({{"name": "Turning", "DragToRotateControl": {{"_layerMask": "all"}}}},
                                   {{"template": "thing", "name": "Knob", "ItemDragToRotate": {{"_canDrag": false}},
                                    {}}})",
                                item));
        EXPECT_TRUE(The<ItemDragToRotate>("Knob").CanDrag()) << step;
        // Leaves the step without turning the knob, so the second check sees only what leaving
        // does.
        Script().Next(true);
        EXPECT_EQ(The<ItemDragToRotate>("Knob").CanDrag(), staysFree) << step;
    }
}

TEST_F(WaitingStepsTest, ARollingStepOpensItsDoughAndMovesOnWhenThePinIsLetGo) {
    BuildTool(R"("DragToChangeItemScaleTool": {"_paintPoint": "Tip", "_items": ["Dough"]})",
              R"({"template": "thing", "name": "Dough", "BoxCollider": {"size": 4},
                  "ItemDragToChangeScale": {"_totalMoveDistance": 4}},
                 {"name": "Script", "StateMachine": {"_defaultState": "First"}, "children": [
                  {"name": "First", "active": false,
                   "Step_DragToChangeItemScale": {"_items": ["Dough"], "_tools": ["Tool"]}},
                  {"name": "Second", "State": {}}]})");
    Script().Init();
    Script().StartMachine();
    EXPECT_TRUE(The<ItemDragToChangeScale>("Dough").CanChangeScale);
    Grab("Tool");
    // The four moves between -1 and 1 are 2 long each, 8 in all, which is well over the 4 that the
    // dough needs, even if the way to the first point isn't counted.
    for (const float x : {-1.f, 1.f, -1.f, 1.f, -1.f}) TipTo({x, 0});
    EXPECT_TRUE(The<ItemDragToChangeScale>("Dough").IsCompleted());
    // The dough is finished but the finger is still down, and the step waits for it to be lifted.
    EXPECT_EQ(Current(), "First");
    FingerUp();
    EXPECT_EQ(Current(), "Second");
    EXPECT_FALSE(The<ItemDragToChangeScale>("Dough").CanChangeScale);
}

TEST_F(WaitingStepsTest, TheFirstStatusToCompleteMovesTheScriptOn) {
    BuildScript(R"("Step_CompleteOneItem": {"_items": ["A", "B"]})",
                R"({"template": "thing", "name": "A", "position": [-2, 0], "ItemDrag": {},
                    "DragItemOutOfArea_ItemStatus": {}},
                   {"template": "thing", "name": "B", "position": [2, 0], "ItemDrag": {},
                    "DragItemOutOfArea_ItemStatus": {}})");
    // B is the second in the list and A is left alone, so neither the order nor the rest of the
    // list may hold the step up.
    DragTo("B", {4, 0});
    RunSeconds(0.5);
    EXPECT_EQ(Current(), "Second");
}

}  // namespace
}  // namespace Testing
