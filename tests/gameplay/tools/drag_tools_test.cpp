/*
 * Moves a tool's tip over a small table of things and checks what the drag tools do on the way and
 * when the finger is lifted. Most tests note the tools' events in a list named heard, so one
 * comparison covers which events came, how often and in what order. Positions are chosen so that
 * reach, list order or timing decides the result. The last test feeds in content that can't work
 * and looks for the reported errors.
 */
#include "engine/draw/sprite_renderer.h"
#include "gameplay/tools/base_collider_item.h"
#include "gameplay/tools/drag_to_active_object_within_radius.h"
#include "gameplay/tools/drag_to_collect_item.h"
#include "gameplay/tools/drag_to_move_item.h"
#include "gameplay/tools/drag_to_pick_then_drop_item.h"
#include "gameplay/tools/drag_to_trigger.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DragToolsTest : public ToolTest {
protected:
    /// The tool, with "A" and "B" side by side, "C" apart, a "Tray" and a "Plate", and a "Step" that opens
    /// the tool's gate.
    void BuildTable(std::string_view components) {
        // A and B are 0.5 apart, close enough for a tip to have both in reach, and so are Tray and
        // Plate. C is 6 away from A, out of reach of a tip at the other end.
        BuildTool(components, R"({"template": "thing", "name": "A", "position": [-3, 0]},
            {"template": "thing", "name": "B", "position": [-3, 0.5]},
            {"template": "thing", "name": "C", "position": [3, 0]},
            {"name": "Tray", "position": [0, 5]}, {"name": "Plate", "position": [0.5, 5]},
            {"name": "Step", "CanActiveEffectSetter": {"_items": ["Tool"]}})");
    }

    // The object must have a parent, as the result of Parent() is used at once.
    static std::string ParentOf(std::string_view name) { return Named(name).Parent()->Name(); }
};

TEST_F(DragToolsTest, TongsCarryOneItemAtATimeAndCompleteWhenLetGo) {
    BuildTable(
        R"("DragToPickThenDropItem": {"_paintPoint": "Tip", "_changeItemSortingOrder": true, "_itemSortingOrder": 9,
        "_datas": [{"Items": ["A", "B"], "Box": "Tray", "DropLocalPositions": [[-1, 0]],
                    "IsOverrideDropSoringOrder": true, "DropSortingOrder": 3}]})");
    auto& tongs = The<DragToPickThenDropItem>("Tool");
    Note(tongs.OnPickItem, "pick");
    Note(tongs.OnPickAllItem, "all");
    Note(tongs.OnDropItem, "drop");
    Note(tongs.OnCompleted1, "done");

    Grab("Tool");
    TipTo({-3, 0}, 0.3);
    EXPECT_EQ(ParentOf("A"), "Tip");
    EXPECT_EQ(OrderOf("A"), 9);

    // Letting go in mid-carry neither drops A nor picks it anew: the list below has one "pick" for
    // it, although the tool is grabbed twice.
    FingerUp();
    Grab("Tool");
    for (const Vec2 place : {Vec2(0, 5), Vec2(-3, 0), Vec2(0, 5)}) TipTo(place, 0.3);
    // "all" comes when the last item is picked, which is before that item is dropped.
    EXPECT_THAT(heard, ElementsAre("pick", "drop", "pick", "all", "drop"));
    // A lands at Tray's (0, 5) plus its local (-1, 0). B has no entry in DropLocalPositions and
    // lands on the box itself.
    EXPECT_TRUE(IsAt("A", {-1, 5}));
    EXPECT_TRUE(IsAt("B", {0, 5}));
    EXPECT_EQ(OrderOf("A"), 3);

    // Completion waits for the finger to be lifted after the last drop. The further drag must not
    // report it again, so "done" stands once.
    FingerUp();
    DragTo("Tool", {0, 0});
    EXPECT_THAT(heard, ElementsAre("pick", "drop", "pick", "all", "drop", "done"));
}

TEST_F(DragToolsTest, TongsKeepToTheGateTheOrderAndTheReach) {
    BuildTable(R"("DragToPickThenDropItem": {"_paintPoint": "Tip",
        "_datas": [{"Items": ["C", "A"], "Box": "Tray", "MustPickInOrder": true}, {"Items": ["B"], "Box": "Tray"}]})");
    const auto& tongs = The<DragToPickThenDropItem>("Tool");
    // With Step inactive the tool's gate is closed, so nothing is picked even with the tip right
    // on A.
    Named("Step").SetActive(false);
    Grab("Tool");
    TipTo({-3, 0});
    EXPECT_EQ(tongs.CurrentItem(), nullptr);

    Named("Step").SetActive(true);
    // B at y 0.5 is 1.1 from the tip here and 0.9 from it at -0.4, so the reach lies between the
    // two. A is nearer both times, but C stands before it in a list that must be picked in order,
    // so A is passed over.
    TipTo({-3, -0.6});
    EXPECT_EQ(tongs.CurrentItem(), nullptr);
    TipTo({-3, -0.4});
    EXPECT_EQ(tongs.CurrentItem(), &Named("B"));
}

TEST_F(DragToolsTest, AnItemDroppedBeforeItReachedTheTongsGoesStraightToItsPlace) {
    // The box is C at (3, 0), and the local (-6, 0) leads back to (-3, 0), where A started.
    BuildTable(R"("DragToPickThenDropItem": {"_paintPoint": "Tip",
        "_datas": [{"Items": ["A"], "Box": "C", "DropLocalPositions": [[-6, 0]]}]})");
    Note(The<DragToPickThenDropItem>("Tool").OnPickItemAfterAnimation, "picked");
    Grab("Tool");
    TipTo({-3, 0.9});
    // The tip gets to the box while A is still on its way up to it. A has hardly risen from 0 and
    // is nowhere near the tip's 0.9.
    TipTo({3, 0.9});
    EXPECT_NEAR(PlaceOf("A").y, 0.1, 0.1);

    RunSeconds(0.3);
    EXPECT_TRUE(IsAt("A", {-3, 0}));
    // The event for the end of the pick is still heard once, though A was dropped before it
    // reached the tip. Listeners can count on it.
    EXPECT_THAT(heard, ElementsAre("picked"));
}

TEST_F(DragToolsTest, MultiBoxTongsSkipHiddenItemsAndUseTheFirstBoxInReach) {
    BuildTable(R"("DragToPickThenDropItemIntoMultiBox": {"_paintPoint": "Tip", "_hideItemAfterDrop": true,
        "_datas": [{"Items": ["A", "B"], "Boxes": ["C", "Plate", "Tray"], "MustPickInOrder": true}]})");
    auto& tongs = The<DragToPickThenDropItemIntoMultiBox>("Tool");
    Note(tongs.OnDropItemAfterAnimation, "landed");
    // A comes first in a list that must be picked in order. Hidden, it has to be skipped, or B
    // could never be picked.
    Named("A").SetActive(false);

    Grab("Tool");
    TipTo({-3, 0});
    // B is taken off the list after the tip has reached it. It must still be delivered and
    // counted, which makes 1 of 2, or 0.5.
    tongs.RemoveItem(Named("B"));
    TipTo({0, 5}, 0.3);
    // The tip is right on Tray and 0.5 from Plate. Plate wins because it stands earlier in Boxes,
    // not because it is nearer.
    EXPECT_EQ(ParentOf("B"), "Plate");
    EXPECT_FALSE(Named("B").IsActive());
    EXPECT_EQ(tongs.CollectedRatio(), 0.5f);
    EXPECT_THAT(heard, ElementsAre("landed"));
}

TEST_F(DragToolsTest, AScoopGathersAllInReachAndReacts) {
    BuildTable(R"("DragToCollectItem": {"_holder": "Tip", "_collectableItems": ["A", "B", "C"]},
        "DragToCollectItem_DeformItem": {"_sprites": ["other"]}, "DragToCollectItem_DisableItem": {},
        "DragToCollectItem_RotateAnimation": {})");
    auto& scoop = The<DragToCollectItem>("Tool");
    Grab("Tool");
    TipTo({-3, 0});
    // One stop gathers both A and B, and C is still to come, so 2 of 3.
    EXPECT_FLOAT_EQ(scoop.CollectedRatio(), 2.f / 3);
    EXPECT_EQ(SpriteOf("B"), "other");
    // The new sprite shows at once, the tilt of about 10 degrees is there after 0.2 seconds, and
    // the items are hidden by 0.9 seconds.
    RunSeconds(0.2);
    EXPECT_NEAR(Named("Tool").EulerAngles().z, 10, 2);
    RunSeconds(0.7);
    EXPECT_FALSE(Named("A").IsActive());
    EXPECT_LE(glm::distance(PlaceOf("A"), PlaceOf("Tip")), 0.5f);

    TipTo({3, 0});
    // C was the last one, but the scoop completes only when the finger is lifted.
    EXPECT_FALSE(scoop.IsCompleted());
    FingerUp();
    EXPECT_TRUE(scoop.IsCompleted());
}

TEST_F(DragToolsTest, ABroomPushesEachItemOnceUntilItStartsOver) {
    BuildTable(R"("DragToMoveItem": {"_paintPoint": "Tip", "_items": ["A"], "_moveDistance": [0.5, 0]})");
    auto& broom = The<DragToMoveItem>("Tool");
    Grab("Tool");
    // The tip stays for a whole second, yet A moves by a single 0.5, from -3 to -2.5.
    TipTo({-3, 0}, 1);
    FingerUp();
    EXPECT_TRUE(IsAt("A", {-2.5, 0}));
    EXPECT_TRUE(broom.IsCompleted());

    // Init forgets which items were pushed, so A can move once more, to -2. C is now on the list
    // and untouched, so the broom isn't complete.
    broom.Init({Named("A"), Named("C")});
    Grab("Tool");
    RunSeconds(1);
    FingerUp();
    EXPECT_TRUE(IsAt("A", {-2, 0}));
    EXPECT_FALSE(broom.IsCompleted());
}

TEST_F(DragToolsTest, ShowsHiddenTargetsAgainAndAgain) {
    BuildTable(R"("DragToActiveObjectWithinRadius": {"_paintPoint": "Tip", "_targetObjects": ["A", "C"]})");
    Note(The<DragToActiveObjectWithinRadius>("Tool").onComplete, "all");
    Named("A").SetActive(false);
    Named("C").SetActive(false);
    Grab("Tool");
    TipTo({-3, 0});
    EXPECT_TRUE(Named("A").IsActive());
    EXPECT_TRUE(heard.empty());

    TipTo({3, 0}, 0.1);
    // Hiding C after the first completion makes the tool show it and complete again, so a listener
    // to onComplete has to cope with more than one call.
    Named("C").SetActive(false);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("all", "all"));
}

TEST_F(DragToolsTest, ATriggerReportsEachCrossingAndEachRelease) {
    BuildTool(R"("DragToTrigger": {"_targetObject": "Sink", "_canActiveEffect": true,
                  "_onMoveIn": [{"target": "Splash", "call": "SetActive", "value": true}],
                  "_onMoveOut": [{"target": "Splash", "call": "SetActive", "value": false}]})",
              R"({"name": "Sink"}, {"name": "Splash", "active": false})");
    Note(The<DragToTrigger>("Tool").onMoveIn, "in");
    Note(The<DragToTrigger>("Tool").onMoveOut, "out");
    Grab("Tool");
    FingerMove(OnScreen({0, 0.5}), 0.2);
    EXPECT_TRUE(Named("Splash").IsActive());  // content hears it too
    FingerMove(OnScreen({0, 4}), 0.3);
    EXPECT_FALSE(Named("Splash").IsActive());
    // The release reports "out" although the tool had already left the target.
    FingerUp();
    Named("Sink").SetActive(false);
    // An inactive target can't be entered, so there is no second "in", but the release still adds
    // the fourth entry, an "out".
    DragTo("Tool", {0, 0});
    EXPECT_THAT(heard, ElementsAre("in", "out", "out", "out"));
}

TEST_F(DragToolsTest, VisitsOneColliderAFrame) {
    // Both colliders lie at the same point and are touched together. The second has to wait for a
    // later frame, and "done" follows the last visit.
    BuildTool(R"("BaseColliderItem": {"_paintPoint": "Tip", "_target": ["A", "B"]})",
              R"({"template": "thing", "name": "A"}, {"template": "thing", "name": "B"})");
    Note(The<BaseColliderItem>("Tool").OnCollision, "visit");
    Note(The<BaseColliderItem>("Tool").OnCompleted, "done");
    Grab("Tool");
    TipTo({0, 0});
    EXPECT_THAT(heard, ElementsAre("visit"));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("visit", "visit", "done"));
}

TEST_F(DragToolsTest, ReportsContentThatCouldNeverBeFinished) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("DragToMoveItem": {"_items": ["A", "A"]})", "lists an item twice"},
        {R"("DragToPickThenDropItem": {"_datas": [{"Items": ["A"]}]})", "Box"},
        {R"("DragToCollectItem": {"_collectableItems": ["A"]})", "_holder"},
        {R"("ItemHoldToCompleted": {"_holdDuration": 0})", "must be above zero"},
        {R"("ItemHoldToCompleted": {}, "ItemFadeOtherWhenCollide": {"Targets": [{}]})", "SpriteRenderer"},
        {R"("DragToTrigger": {"_targetObject": "A"})", "without a gated tool"},
    };
    for (const auto& [components, problem] : cases) {
        const CapturedErrors errors;
        // No time is run after this, so the problems have to be reported while the table is built.
        BuildTable(components);
        EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace Testing
