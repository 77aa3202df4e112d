/*
 * Plays levels by obeying the hint's hand: it asks FindNextMove for a move, performs it with a
 * simulated finger and asks again until no move is offered. The scenes cover dragging tools,
 * turning knobs and script steps. An early silence from the hand would look like success, so the
 * tests also check that the work itself was done or, in the last one, that the way to the box was
 * opened.
 */
#include "levelplay/boosters/next_move.h"

#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/fades/item_fade_other.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/completable.h"
#include "tests/support/script_test.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Qelta::Game::FindNextMove;
using Qelta::Game::NextMove;

/// A test whose player makes the moves that the hint's hand shows.
template <class Base>
class Follower : public Base {
protected:
    /// Makes the move with a finger.
    void Follow(const NextMove& move) {
        // The hold has to outlast the longest one the scenes ask for, which is the 3 s of
        // ItemHoldToCompleted.
        constexpr double HoldSeconds = 4;
        constexpr double StrokeSeconds = 0.2;
        constexpr double SettleSeconds = 0.6;
        // The points of a move are in the world, while the finger works in screen coordinates.
        const auto onScreen = [](Vec2 point) { return Base::OnScreen(point); };
        switch (move.kind) {
            case NextMove::Kind::Tap: Tap(onScreen(move.way[0])); break;
            case NextMove::Kind::Hold:
                FingerDown(onScreen(move.way[0]));
                // The base class depends on the template parameter, so its members are found only
                // through this-> or Base::.
                this->RunSeconds(HoldSeconds);
                FingerUp();
                break;
            case NextMove::Kind::Drag:
                FingerDown(onScreen(move.way[0]));
                // The finger is already down on point 0, so the strokes begin with point 1. The
                // later points are visited in turn because the path between them can matter as
                // much as its end.
                for (size_t i = 1; i < move.way.size(); ++i) FingerMove(onScreen(move.way[i]), StrokeSeconds);
                FingerUp();
                break;
        }
        // Gives movements and effects started by the finger time to finish, so that the next move
        // is sought in a scene at rest.
        this->RunSeconds(SettleSeconds);
    }

    /// Until the hand has nothing left to show. False if following it leads nowhere.
    bool FollowTheHand() {
        // Bounds the loop in case the hand keeps showing a move that changes nothing. The hand
        // must fall silent after at most 29 moves, since it is not asked again after the
        // thirtieth.
        constexpr int MostMoves = 30;
        for (int moves = 0; moves < MostMoves; ++moves) {
            const auto move = FindNextMove();
            if (!move) return true;
            Follow(*move);
        }
        return false;
    }
};

// The object's own item status is preferred, and Completable is read only where there is none, so
// the object must carry one of the two.
bool IsDone(const Object& object) {
    const auto* status = object.Find<IItemStatus>();
    return status ? status->IsCompleted() : object.Get<Completable>().IsCompleted();
}

class NextMoveToolTest : public Follower<ToolTest> {
protected:
    // One scene serves all the tools. A and B are the usual targets, Tray is a box or an area,
    // Dough can be both scaled and split, and Hidden starts inactive so that a tool can reveal it.
    // Turning handles the knobs of the second test.
    static constexpr auto Table = R"({"name": "Turning", "DragToRotateControl": {"_layerMask": "all"}},
        {"template": "thing", "name": "A", "position": [-3, 0]}, {"template": "thing", "name": "B", "position": [3, 2]},
        {"template": "thing", "name": "Under", "position": [0, -4.5]},
        {"template": "thing", "name": "Hidden", "position": [3, -3], "active": false},
        {"name": "Tray", "position": [0, 6], "BoxCollider": {"size": [4, 2]}},
        {"template": "thing", "name": "Dough", "position": [-3, 4],
         "ItemDragToChangeScale": {"CanChangeScale": true, "_totalMoveDistance": 20},
         "ItemDragToSplit": {"CanSplitItem": true, "_moveDistanceToSplitItem": 2, "_splitItemRenderers": ["A", "B", "Hidden"]}})";
};

// A player who does what the hand shows gets every tool's work done, and the hand then has nothing to show.
TEST_F(NextMoveToolTest, FollowingTheHandFinishesEveryTool) {
    for (
        const char* tool : {
            R"("DragToPickThenDropItem": {"_paintPoint": "Tip", "_checkRadius": 0.2,
            "_datas": [{"Items": ["A", "B"], "Box": "Tray", "MustPickInOrder": true}]})",
            R"("DragToPickThenDropItemIntoMultiBox": {"_datas": [{"Items": ["A"], "Boxes": ["Tray", "B"]}]})",
            R"("DragToCollectItem": {"_holder": "Tip", "_collectableItems": ["A", "B"]})",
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
        // The scene is built anew for each tool, so no target is left finished by the one before.
        BuildTool(tool, Table, R"("_canBackPositionWhenDrop": true)");
        RunFrames(3);
        // The tools and fades start their work only when allowed to, so the test grants that
        // permission here in place of the script.
        for (auto* gate : FindAllInWorld<ICanActiveEffect>()) gate->SetCanActiveEffect(true);
        for (auto* fade : FindAllInWorld<FadeStatus>()) fade->SetEnableToFadeOther(true);
        // The hand is followed first, because IsDone judges the result. Both halves are needed: a
        // hand that shows nothing from the start also returns true.
        EXPECT_TRUE(FollowTheHand() && IsDone(Named("Tool"))) << tool;
    }
}

TEST_F(NextMoveToolTest, FollowingTheHandFinishesEveryTurn) {
    for (
        const char* knob : {
            R"("ItemDragToRotate": {}, "ItemRotateToAngle": {"_targetAngle": 270, "_threshold": 10})",
            R"("rotation": 300, "ItemDragToRotate": {"_rotateSpeed": -2}, "ItemRotateToAngle": {"_threshold": 10})",
            R"("ItemDragToRotate": {}, "ItemRotateToMix": {})",
            R"("rotation": 10, "ItemDragToRotate": {"_limitAngle": true, "_minAngle": 0, "_maxAngle": 90, "_rotateSpeed": 1},
             "ItemRotateToAngle": {"_targetAngle": 90, "_threshold": 12})",
        }) {
        // Doubled braces come out of the format as single ones, so only two placeholders remain:
        // the table and the knob's own properties.
        Build(fmt::format(R"({}, {{"template": "thing", "name": "Knob", {}}})", Table, knob));
        EXPECT_TRUE(FollowTheHand() && IsDone(Named("Knob"))) << knob;
    }
}

class NextMoveStepTest : public Follower<ScriptTest> {};

// Taps, things taken out, doors to open and bags to empty: each step is left once the hand has been followed.
TEST_F(NextMoveStepTest, FollowingTheHandFinishesEveryStepThatWaitsForTheFinger) {
    // The Cup starts inside the Shelf, so it can be clicked there or taken out. The Bin is closed,
    // which leaves the Pot nothing to do but be dropped outside. The Sock lies on the Rug, the
    // area it must leave.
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
             R"("Step_DragSomethingOutOfBox": {"_items": ["Cup"]})",
             R"("Step_ThrowAllItemWhenDropOutsideBox": {"_items": ["Pot"]})",
             R"("Step_DragToRemoveSomething": {"_items": ["Sock"]})",
             R"("Step_CompleteAllItem": {"_items": ["Sock"]})",
         }) {
        BuildScript(step, Things);
        // First is the step under test, and a different current step means that the script has
        // moved on.
        EXPECT_TRUE(FollowTheHand() && Current() != "First") << step;
    }
}

TEST_F(NextMoveStepTest, FollowingTheHandOpensTheWayToABox) {
    // A bin whose lid a tap opens, and a bag that a tap empties.
    BuildScript(R"("Step_DragSomethingIntoBox": {"_items": ["Pot", "Cup"]})",
                R"({"name": "Bin", "layer": "Box", "position": [3, -3], "BoxCollider": {"size": 3},
                    "BoxDeformOpenCloseController": {"_isOpen": false},
                    "children": [{"name": "Lid", "layer": "Item", "BoxCollider": {"size": 3}, "SpriteButton": {}}]},
                   {"template": "thing", "name": "Pot", "position": [-3, -3], "ItemDragIntoBoxController": {"_box": "Bin"}},
                   {"template": "thing", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Bin"}},
                   {"template": "thing", "name": "Bag", "position": [0, -6],
                    "BagThrowItemController": {"_itemsWithDropOffPos": [{"DropOffPosition": [-2, 0], "Items": ["Cup"]}]}})");
    The<BagThrowItemController>("Bag").Init();
    RunFrames();
    // The hand falls silent once the lid and the bag have been tapped, although the step is not
    // complete: the Pot and the Cup are still out. True therefore means here only that no move is
    // left to show.
    EXPECT_TRUE(FollowTheHand());
    EXPECT_TRUE(Box("Bin").IsOpen());
    EXPECT_TRUE(The<BagThrowItemController>("Bag").Items().empty());
    EXPECT_EQ(Current(), "First") << "putting things away is the other hint's";
}

}  // namespace
}  // namespace Testing
