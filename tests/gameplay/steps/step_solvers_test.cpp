/*
 * Plays small scripts with the playtest solvers and checks that the script leaves its first step.
 * Each test builds a scene whose step waits for the player, then Solve() tries the solvers in turn
 * until the step changes or its rounds run out. Where the result could be reached in a wrong way,
 * the test also checks the final places or counts forbidden touches.
 */
#include <algorithm>

#include "gameplay/input/camera_dragable.h"
#include "gameplay/reactions/contact_reactions.h"
#include "tests/support/script_test.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

/// Levels are checked with `solve`, so each step that waits for the player has to be within its powers.
class StepSolversTest : public ScriptTest {
protected:
    /// Until the script has left its first step; false if the moves run out first.
    bool Solve() {
        // The order of these calls matters if they append to the table: Solve() starts from the
        // front in each round, so a later group gets its turn only when the earlier ones have no
        // move.
        Playtest::SolverTable solvers;
        Playtest::AddCameraSolvers(solvers);
        Playtest::AddOrderSolvers(solvers);
        Playtest::AddBoxSolvers(solvers);
        Playtest::AddFadeSolvers(solvers);
        Playtest::AddStepSolvers(solvers);
        // Twelve rounds bound the loop, so a solver that keeps moving without progress ends in a
        // failed test and not in a hang.
        for (int round = 0; round < 12 && Current() == "First"; ++round) {
            // any_of stops at the first solver that returns true, so a round makes one successful
            // move at most. When none has a move, a tenth of a second passes, which lets a running
            // animation or delay end.
            if (!std::ranges::any_of(solvers, [](Playtest::Solver move) { return move(); })) RunSeconds(0.1);
        }
        return Current() != "First";
    }
};

TEST_F(StepSolversTest, FinishEveryStepThatWaitsForTheHand) {
    // One scene serves all the steps below. Cup starts inside Shelf, at the same place (0, 4), so
    // it can be taken out. Rug covers x -3.5 to -0.5 and y -1.5 to 1.5. Weed's root at (-2.8,
    // -1.2) lies on it, while its collider is centred 2.2 higher, at y 1. Lifting that centre off
    // the top edge would still leave the root on the rug, so the solver has to judge by the root.
    constexpr auto Things = R"({"template": "box", "name": "Shelf", "position": [0, 4]},
        {"template": "box", "name": "Bin", "position": [3, -3], "BoxController": {"_isOpen": false}},
        {"name": "Rug", "position": [-2, 0], "BoxCollider": {"size": 3}},
        {"template": "thing", "name": "Cup", "position": [0, 4], "SpriteButton": {},
         "ItemDragIntoBoxController": {"_box": "Shelf", "_isInBoxInAwake": true, "_lastBox": "Shelf"}},
        {"template": "thing", "name": "Pot", "position": [-3, -3], "ItemDragIntoBoxController": {"_box": "Bin"},
         "ItemThrowWhenDropOutsideTheBox": {}},
        {"template": "thing", "name": "Sock", "position": [-2, 0], "ItemDrag": {},
         "DragItemOutOfArea_ItemStatus": {"_areaCollider": "Rug"}},
        {"template": "thing", "name": "Weed", "position": [-2.8, -1.2], "BoxCollider": {"offset": [0, 2.2]}, "ItemDrag": {},
         "DragItemOutOfArea_ItemStatus": {"_areaCollider": "Rug"}, "note": "held far above the root that counts"})";
    for (const char* step : {
             R"("Step_ClickSomething": {"_items": [{"Goj": "Cup", "NumClickToCompleted": 3}]})",
             R"("Step_ClickOneItemInGroup": {"_items": [{"Goj": "Cup", "NumClickToCompleted": 2}]})",
             R"("Step_BoxControllerCollectItem": {"_boxes": ["Bin"], "_items": ["Pot"]})",
             R"("Step_DragSomethingOutOfBox": {"_items": ["Cup"]})",
             R"("Step_ThrowAllItemWhenDropOutsideBox": {"_items": ["Pot"]})",
             R"("Step_DragToRemoveSomething": {"_items": ["Sock"]})",
             R"("Step_DragToRemoveSomething": {"_items": ["Weed"]})",
             R"("Step_CompleteAllItem": {"_items": ["Sock"]})",
         }) {
        // The scene is rebuilt for each step, so what one step moved or completed doesn't carry
        // over to the next.
        BuildScript(step, Things);
        EXPECT_TRUE(Solve()) << step;
    }
}

TEST_F(StepSolversTest, ArrangeItemsInTheOrderThatTheyAreListedIn) {
    // The places are listed out of their order in x: 2, -2, 0. Giving the first item the first
    // place and so on would put C at -2 and A at 0, which isn't the order asked for.
    content.Write("roll.json",
                  R"({"template": "thing", "partial": true, "ItemDragIntoBoxController": {"_box": "Tray",
        "_autoSetPositionWhenInBox": true, "_possiblePositionsInBox": [[2, 4, 0], [-2, 4, 0], [0, 4, 0]]}})");
    BuildScript(R"("Step_CompleteAllItem": {"_items": ["Order"]})",
                R"({"template": "box", "name": "Tray", "position": [0, 4], "BoxCollider": {"size": [6, 2]}},
                   {"template": "roll", "name": "A", "position": [-3, -2]}, {"template": "roll", "name": "B", "position": [0, -2]},
                   {"template": "roll", "name": "C", "position": [3, -2]},
                   {"name": "Order", "ItemSortPositionWhenDroppedIntoBox": {"_sortType": "RightToLeft",
                    "_itemsWithRightOrder": ["B", "C", "A"]}})");
    EXPECT_TRUE(Solve());
    // From right to left the order is B, C, A, so B belongs at 2 and A at -2. That leaves 0 for C.
    EXPECT_TRUE(IsAt("B", {2, 4}));
    EXPECT_TRUE(IsAt("A", {-2, 4}));
}

TEST_F(StepSolversTest, LineUpWhatABoxJudgesEvenWhenEveryPlaceIsTakenInTheWrongOrder) {
    // Two items can't share a place here, and dropped items stay draggable. With three items on
    // three places, one has to be taken out before the others can change places.
    content.Write("pot.json",
                  R"({"template": "thing", "partial": true, "ItemDragIntoBoxController": {"_box": "Bench",
        "_autoSetPositionWhenInBox": true, "_possiblePositionsInBox": [[-2, 4, 0], [0, 4, 0], [2, 4, 0]],
        "_canDropDupplicatePosition": false, "_notDropIntoBoxWhenDupplicatePosition": true,
        "_disableDragWhenDroppedToTheBox": false}})");
    BuildScript(R"("Step_CompleteAllItem": {"_items": ["Bench"]})",
                R"({"template": "box", "name": "Bench", "position": [0, 4], "BoxCollider": {"size": [6, 2]},
                    "BoxSortByPosition": {"_leftToRight": true, "_itemsSort": ["C", "A", "B"]}},
                   {"template": "pot", "name": "A", "position": [-3, -2]}, {"template": "pot", "name": "B", "position": [0, -2]},
                   {"template": "pot", "name": "C", "position": [3, -2]})");
    // This fills the bench as A, B, C from left to right, while it asks for C, A, B, so not one
    // item is where it belongs.
    Put("A", {-2, 4});
    Put("B", {0, 4});
    Put("C", {2, 4});
    // Without this check the test could pass for nothing: Solve() returns true at once if the
    // script has already left its first step.
    ASSERT_EQ(Current(), "First");

    EXPECT_TRUE(Solve());
    EXPECT_TRUE(IsAt("C", {-2, 4}));
    EXPECT_TRUE(IsAt("A", {0, 4}));
    EXPECT_TRUE(IsAt("B", {2, 4}));
}

TEST_F(StepSolversTest, TapWhatATapFadesAway) {
    // The tap doesn't fade the sprite directly. It calls DoFadeTarget on the same object, so the
    // solver has to link the button's action to the fade that the step waits for.
    content.Write("icicle.json", R"({"template": "thing", "partial": true, "SpriteButton": {},
        "ClickToDoAction": {"_doAction": [{"target": ".", "call": "ItemFadeOther.DoFadeTarget"}]},
        "ItemFadeOther": {"Targets": [{"SpriteRenderer": ".", "Mode": "FadeOut", "Duration": 0.3}]}})");
    BuildScript(R"("Step_ItemFadeOther": {"_items": ["Left", "Right"]})",
                R"({"template": "icicle", "name": "Left", "position": [-2, 3]},
                   {"template": "icicle", "name": "Right", "position": [2, 3]})");
    EXPECT_TRUE(Solve());
}

TEST_F(StepSolversTest, PanToAThingAndItsPlacePastTheEdgeOfTheScreen) {
    // Each lies off the screen on its own side, and its place within half a screen of it.
    BuildScript(
        R"("Step_DragSomethingIntoBox": {"_items": ["Kite", "Boot"]})",
        R"({"template": "box", "name": "Hook", "position": [4, 3]}, {"template": "box", "name": "Mat", "position": [-4, -3]},
                   {"template": "thing", "name": "Kite", "position": [9, 0], "ItemDragIntoBoxController": {"_box": "Hook"}},
                   {"template": "thing", "name": "Boot", "position": [-9, 0], "ItemDragIntoBoxController": {"_box": "Mat"}})");
    // The camera may pan only sideways, from -6 to 6. At 6, Kite at 9 is 3 to the right of the
    // centre and Hook at 4 is 2 to the left, so both can be in view together. Boot and Mat mirror
    // this on the other side.
    auto& camera = The<Qelta::Template::Organization::CameraDragable>("Camera");
    camera.SetCanDrag(true);
    camera.SetDragStyle(Qelta::Template::Organization::ItemDragModeStyle::FreeInside);
    camera.SetMinDragPos({-6, 0, -10});
    camera.SetMaxDragPos({6, 0, -10});

    EXPECT_TRUE(Solve());
}

TEST_F(StepSolversTest, CarryAThingRoundWhatItMustNotTouch) {
    // The straight way from (-0.5, -4) to (0.5, 4) runs through (0, 0), the middle of Stove, which
    // covers x -1.5 to 1.5 and y -1 to 1. The cup has to go round it.
    BuildScript(R"("Step_DragSomethingIntoBox": {"_items": ["Cup"]})",
                R"({"template": "box", "name": "Shelf", "position": [0.5, 4]},
                   {"name": "Stove", "position": [0, 0], "BoxCollider": {"size": [3, 2]}},
                   {"template": "thing", "name": "Cup", "position": [-0.5, -4], "ItemDragIntoBoxController": {"_box": "Shelf"},
                    "ItemCheckFailWhenCollide": {"_areaCollideToCheckFail": "Stove"}})");
    auto& check = The<ItemCheckFailWhenCollide>("Cup");
    check.SetEnableToCheckCollide(true);
    int wrongs = 0;
    check.OnCollideArea.Add(Named("Camera"), [&] { ++wrongs; });
    EXPECT_TRUE(Solve());
    // Reaching the shelf isn't enough, since the step could also finish after a touch on the way.
    EXPECT_EQ(wrongs, 0);
}

}  // namespace
}  // namespace Testing
