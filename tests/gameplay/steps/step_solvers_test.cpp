#include <algorithm>

#include "tests/support/script_test.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

/// Levels are checked with `solve`, so each step that waits for the player has to be within its powers.
class StepSolversTest : public ScriptTest {
protected:
    /// Until the script has left its first step; false if the moves run out first.
    bool Solve() {
        Playtest::SolverTable solvers;
        Playtest::AddBoxSolvers(solvers);
        Playtest::AddStepSolvers(solvers);
        for (int round = 0; round < 12 && Current() == "First"; ++round) {
            if (!std::ranges::any_of(solvers, [](Playtest::Solver move) { return move(); })) RunSeconds(0.1);
        }
        return Current() != "First";
    }
};

TEST_F(StepSolversTest, FinishEveryStepThatWaitsForTheHand) {
    constexpr auto Things = R"({"template": "box", "name": "Shelf", "position": [0, 4]},
        {"template": "box", "name": "Bin", "position": [3, -3], "BoxController": {"_isOpen": false}},
        {"name": "Rug", "position": [-2, 0], "BoxCollider": {"size": 3}},
        {"template": "thing", "name": "Cup", "position": [0, 4], "SpriteButton": {},
         "ItemDragIntoBoxController": {"_box": "Shelf", "_isInBoxInAwake": true, "_lastBox": "Shelf"}},
        {"template": "thing", "name": "Pot", "position": [-3, -3], "ItemDragIntoBoxController": {"_box": "Bin"},
         "ItemThrowWhenDropOutsideTheBox": {}},
        {"template": "thing", "name": "Sock", "position": [-2, 0], "ItemDrag": {},
         "DragItemOutOfArea_ItemStatus": {"_areaCollider": "Rug"}})";
    for (const char* step : {
             R"("Step_ClickSomething": {"_items": [{"Goj": "Cup", "NumClickToCompleted": 3}]})",
             R"("Step_ClickOneItemInGroup": {"_items": [{"Goj": "Cup", "NumClickToCompleted": 2}]})",
             R"("Step_BoxControllerCollectItem": {"_boxes": ["Bin"], "_items": ["Pot"]})",
             R"("Step_DragSomethingOutOfBox": {"_items": ["Cup"]})",
             R"("Step_ThrowAllItemWhenDropOutsideBox": {"_items": ["Pot"]})",
             R"("Step_DragToRemoveSomething": {"_items": ["Sock"]})",
             R"("Step_CompleteAllItem": {"_items": ["Sock"]})",
         }) {
        BuildScript(step, Things);
        EXPECT_TRUE(Solve()) << step;
    }
}

}  // namespace
}  // namespace Testing
