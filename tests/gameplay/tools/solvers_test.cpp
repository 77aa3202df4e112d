/*
 * Lets the playtest solvers finish tools, knobs and a fading item, and checks that they stop by
 * themselves and that the object then counts as complete. Each test builds a scene, opens what the
 * content keeps closed, calls Solve() and then asks IsDone(). Both answers are needed: Solve()
 * tells only that no move is left, which is also so when the solvers can't do anything.
 */
#include <algorithm>

#include "gameplay/fades/item_fade_other.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/completable.h"
#include "tests/support/tool_test.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

using namespace Engine;

/// Levels are checked with `solve`, so each behaviour has to be within its powers.
class SolversTest : public ToolTest {
protected:
    // One scene for the tools and the knobs, with something awkward for each: Under lies low at y
    // -5.5, Hidden starts inactive, and Dough can be both rolled and split. Turning carries the
    // control that the knobs of FinishEveryTurn are turned with.
    static constexpr auto Table = R"({"name": "Turning", "DragToRotateControl": {"_layerMask": "all"}},
        {"template": "thing", "name": "A", "position": [-3, 0]}, {"template": "thing", "name": "B", "position": [3, 2]},
        {"template": "thing", "name": "Under", "position": [0, -5.5]},
        {"template": "thing", "name": "Hidden", "position": [3, -3], "active": false},
        {"name": "Tray", "position": [0, 6], "BoxCollider": {"size": [4, 2]}},
        {"template": "thing", "name": "Dough", "position": [-3, 4],
         "ItemDragToChangeScale": {"CanChangeScale": true, "_totalMoveDistance": 20},
         "ItemDragToSplit": {"CanSplitItem": true, "_moveDistanceToSplitItem": 2, "_splitItemRenderers": ["A", "B", "Hidden"]}})";

    /// Until nothing has been left to do for a while. False if the moves don't end.
    bool Solve() {
        Playtest::SolverTable solvers;
        Playtest::AddBoxSolvers(solvers);
        Playtest::AddToolSolvers(solvers);
        Playtest::AddFadeSolvers(solvers);
        Playtest::AddRotationSolvers(solvers);
        // True needs a round without a move, so at most two rounds may make one. A solver
        // therefore has to get far in a single call, unlike a loop that allows a step at a time.
        for (int round = 0; round < 3; ++round) {
            const bool hasMoved = std::ranges::any_of(solvers, [](Playtest::Solver move) { return move(); });
            // The second runs before the result is judged, so animations and delays can end and
            // the next round sees the settled scene.
            RunSeconds(1);
            if (!hasMoved) return true;
        }
        return false;
    }

    static bool IsDone(const Object& object) {
        // A status on the object decides if there is one. Otherwise the object needs a
        // Completable, which is asked instead.
        const auto* status = object.Find<IItemStatus>();
        return status ? status->IsCompleted() : object.Get<Completable>().IsCompleted();
    }
};

TEST_F(SolversTest, FinishEveryTool) {
    for (
        const char* tool : {
            R"("DragToPickThenDropItem": {"_paintPoint": "Tip", "_checkRadius": 0.2,
            "_datas": [{"Items": ["A", "B"], "Box": "Tray", "MustPickInOrder": true}]})",
            R"("DragToPickThenDropItemIntoMultiBox": {"_datas": [{"Items": ["A"], "Boxes": ["Tray", "B"]}]})",
            R"("DragToCollectItem": {"_holder": "Tip", "_collectableItems": ["A", "B"]}, "DragToCollectItem_RotateAnimation": {})",
            R"("DragToMoveItem": {"_items": ["A", "B"]})",
            R"("BaseColliderItem": {"_paintPoint": "Tip", "_target": ["A", "B"]})",
            R"("ItemHoldToCompleted": {"_holdDuration": 3})",
            R"("DragToChangeItemScaleTool": {"_paintPoint": "Tip", "_items": ["Dough"]})",
            R"("DragToSplitItemTool": {"_paintPoint": "Tip", "_items": ["Dough"]})",
            R"("DragToActiveObjectWithinRadius": {"_targetObjects": ["Hidden"]}, "BaseColliderItem": {"_target": ["Hidden"]})",
            R"("ItemFadeOtherWhenCollide": {"_itemDrag": ".", "_isCheckCollide": true,
            "Targets": [{"SpriteRenderer": "Under", "Duration": 1}, {"SpriteRenderer": "B", "Duration": 1}]})",
            R"("ItemFadeOtherWhenCollideWithMultiTaget": {"_isCheckCollide": true, "_enableDelayWaitingAnimation": true,
            "_timeDelay": 0.5, "Targets": [{"SpriteRenderer": "A"}, {"SpriteRenderer": "B"}]})",
            R"("ItemFadeAllOtherWhenCollide": {"_areaCollide": "Tray", "Targets": [{"SpriteRenderer": "A"}]})",
            R"("ItemFadeAllOtherWhenCollideNDragContinuos": {"_itemDrag": ".", "_areaCollider": "Tray",
            "Targets": [{"SpriteRenderer": "A", "Duration": 3}]})"}) {
        // These drag settings make it harder to aim: the tool turns by 40 degrees when it is
        // picked up, which shifts its tip, and goes back to its place when it is let go.
        BuildTool(
            tool, Table,
            R"("_canBackPositionWhenDrop": true, "_haveAnimBeginDrag": true, "_eulerAnglesBeginDrag": [0, 0, 40])");
        RunFrames(3);
        // The scene has no step that would open the gates or enable the fades, so the test does it
        // for all of them, after a few frames for the objects to start up.
        for (auto* gate : FindAllInWorld<ICanActiveEffect>()) gate->SetCanActiveEffect(true);
        for (auto* fade : FindAllInWorld<FadeStatus>()) fade->SetEnableToFadeOther(true);
        // && asks IsDone only if the moves came to an end, and the tool's JSON in the message
        // tells which case failed.
        EXPECT_TRUE(Solve() && IsDone(Named("Tool"))) << tool;
    }
}

TEST_F(SolversTest, FinishEveryTurn) {
    for (
        const char* knob :
        {R"("ItemDragToRotate": {}, "ItemRotateToAngle": {"_targetAngle": 270, "_threshold": 1})",
         R"("rotation": 300, "ItemDragToRotate": {"_rotateSpeed": -2}, "ItemRotateToAngle": {"_threshold": 2})",
         R"("ItemDragToRotate": {"_limitAngle": true, "_maxAngle": 270}, "ItemRotateToAngle": {"_targetAngle": 270, "_threshold": 5})",
         R"("ItemDragToRotate": {}, "ItemRotateToMix": {})",
         R"("ItemDragToRotate": {"_limitAngle": true, "_minAngle": -40, "_maxAngle": 40}, "ItemRotateToMix": {})"}) {
        // The knob's text is spliced into the object itself, so a case can set its rotation as
        // well as its components.
        Build(fmt::format(R"({}, {{"template": "thing", "name": "Knob", {}}})", Table, knob));
        EXPECT_TRUE(Solve() && IsDone(Named("Knob"))) << knob;
    }
}

TEST_F(SolversTest, DropAnItemThatFadesInItsBox) {
    // The egg's fade target is the egg itself, so the item that the solver drops is also the one
    // that disappears. It has to count as complete even then.
    Build(R"({"template": "box", "name": "Pot", "position": [0, 5]},
        {"template": "thing", "name": "Egg", "ItemDragIntoBoxController": {"_box": "Pot"},
         "ItemFadeAllOtherWhenDropIntoBox": {"Targets": [{"SpriteRenderer": "."}]}})");
    The<FadeStatus>("Egg").SetEnableToFadeOther(true);
    EXPECT_TRUE(Solve() && IsDone(Named("Egg")));
}

}  // namespace
}  // namespace Testing
