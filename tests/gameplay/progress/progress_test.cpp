/*
 * Tests components that turn rubbed distance, held time or a scripted move into progress, and
 * checks what the player sees on the way. Each test builds a small scene from JSON, then looks up
 * components by object name and drives them with finger gestures or direct calls. Animations and
 * timers advance when the test runs time on, so a check right after a gesture sees a state that a
 * later one no longer does. Callbacks registered through Note add their label to the shared list
 * heard, which shows both the order and the number of events.
 */
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_move_something.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/progress/item_hold_to_completed.h"
#include "gameplay/progress/working_tools.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

using ProgressTest = ToolTest;

TEST_F(ProgressTest, DoughGrowsWithTheWayRolledOverItWhileItsGateIsOpen) {
    BuildTool(R"("DragToChangeItemScaleTool": {"_paintPoint": "Tip", "_items": ["Dough"]})",
              R"({"template": "thing", "name": "Dough", "BoxCollider": {"size": 4},
                  "ItemDragToChangeScale": {"_totalMoveDistance": 4, "_targetFinalScale": [1, 3, 1]}},
                 {"template": "thing", "name": "More", "position": [0, 8], "ItemDragToChangeScale": {}},
                 {"name": "Step", "active": false, "DragToChangeItemScaleToolSetter": {"_tool": "Tool", "_items": ["More"]}})");
    auto& pin = The<DragToChangeItemScaleTool>("Tool");
    auto& dough = The<ItemDragToChangeScale>("Dough");
    Note(pin.OnCompleted, "done");
    Note(pin.OnCompletedAtDrop, "let go");

    Grab("Tool");
    TipTo({-1, 0});
    dough.CanChangeScale = true;
    TipTo({0, 0});
    TipTo({4, 0});
    // A quarter of the way from 1 to 3, which is what 1 unit out of 4 gives. The stride to x = 4
    // ends beyond the collider's half-width of 2 and has added nothing.
    EXPECT_NEAR(Named("Dough").LocalScale().y, 1.5, 0.01);
    TipTo({0, 0});
    TipTo({1, 0});
    // One more unit alone would make 2 of 4 and a scale of 2, so the way back in from x = 4 has to
    // count too.
    EXPECT_EQ(Named("Dough").LocalScale().y, 3);
    EXPECT_THAT(heard, ElementsAre("done"));

    FingerUp();
    // The tool is let go a second time here, yet "let go" may be heard only once.
    DragTo("Tool", {0, -6});
    EXPECT_THAT(heard, ElementsAre("done", "let go"));
    // Activating the setter swaps the tool's list for an item that has not been worked, so a
    // finished tool becomes unfinished again.
    Named("Step").SetActive(true);
    EXPECT_FALSE(pin.IsCompleted());
}

TEST_F(ProgressTest, DoughCrossFadesIntoASpriteOfTheSameSize) {
    content.Write("art/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"/>)");
    Build(R"({"name": "Sheet", "SpriteRenderer": {"sprite": "sheet"}},
        {"template": "thing", "name": "Dough", "ItemDragToChangeScaleDeform": {"_newRenderer": "Sheet"},
         "ItemDragToChangeScale": {"_referenceRenderer": "Sheet", "CanChangeScale": true}})");
    The<ItemDragToChangeScale>("Dough").AddDistance(25);
    // Dough starts at 1 x 1 and the 400 x 200 sheet measures 4 x 2. At a quarter of the distance
    // both renderers share the size 1 + 3 * 0.25 by 1 + 1 * 0.25, so the outline does not jump
    // during the fade.
    EXPECT_EQ(The<SpriteRenderer>("Dough").Bounds().Size(), Vec2(1.75, 1.25));
    EXPECT_EQ(The<SpriteRenderer>("Sheet").Bounds().Size(), Vec2(1.75, 1.25));
    EXPECT_EQ(Vec2(AlphaOf("Dough"), AlphaOf("Sheet")), Vec2(0.75, 0.25));

    The<ItemDragToChangeScale>("Dough").AddDistance(500);
    EXPECT_FALSE(Named("Dough").IsActive());
    EXPECT_TRUE(The<ItemDragToChangeScale>("Dough").IsCompleted());
}

TEST_F(ProgressTest, ALoafPausesBetweenSlicesAndCanBeFinishedWithFewerPictures) {
    BuildTool(R"("DragToSplitItemTool": {"_paintPoint": "Tip", "_items": ["Loaf"]})",
              R"({"template": "thing", "name": "Loaf", "BoxCollider": {"size": 4},
                  "ItemDragToSplit": {"CanSplitItem": true, "_moveDistanceToSplitItem": 1, "_sprites": ["other"],
                                      "_splitItemRenderers": ["A", "B", "C", "D"]}},
                 {"template": "thing", "name": "A", "active": false, "position": [4, 4]},
                 {"template": "thing", "name": "B", "active": false}, {"template": "thing", "name": "C", "active": false},
                 {"template": "thing", "name": "D", "active": false})");
    const auto& loaf = The<ItemDragToSplit>("Loaf");
    float side = 1;
    // Strokes the loaf twice, flipping side each time so that the strokes keep alternating across
    // calls. The second stroke is 2 units long, twice what a slice needs, so an index that moves
    // by only one step shows that the pause swallowed a stroke.
    const auto sawTwice = [&] {
        TipTo({side = -side, 0});
        TipTo({side = -side, 0});
        return loaf.CurrentIndex();
    };

    Grab("Tool");
    EXPECT_EQ(sawTwice(), 0);
    EXPECT_EQ(SpriteOf("Loaf"), "other");
    EXPECT_LT(PlaceOf("A").x, 1);
    EXPECT_LT(AlphaOf("A"), 0.25);
    RunSeconds(0.7);
    EXPECT_TRUE(IsAt("A", {4, 4}));
    EXPECT_EQ(AlphaOf("A"), 1);

    EXPECT_EQ(sawTwice(), 1);
    // The single entry in _sprites was used by the first slice, so the second has no picture left
    // and hides the loaf's renderer instead.
    EXPECT_FALSE(The<SpriteRenderer>("Loaf").IsEnabled());
    RunSeconds(0.7);
    EXPECT_EQ(sawTwice(), 3);
    EXPECT_TRUE(The<DragToSplitItemTool>("Tool").IsCompleted());
    EXPECT_FALSE(Named("Loaf").IsActive());
}

TEST_F(ProgressTest, HeldTimeAddsUpOverDrags) {
    BuildTool(
        R"("ItemHoldToCompleted": {}, "ItemHoldToCompleted_FadeSprite": {"_spriteRenderers": ["Drops"]})",
        R"({"template": "thing", "name": "Drops"})");
    auto& dryer = The<ItemHoldToCompleted>("Tool");
    const auto hold = [&](double seconds) {
        Grab("Tool");
        RunSeconds(seconds);
        FingerUp();
        RunSeconds(1);
    };

    // Held before the effect is allowed, so these 2 seconds must not count; otherwise the next
    // hold would already complete the dryer.
    hold(2);
    dryer.SetCanActiveEffect(true);
    hold(0.6);
    // 0.6 s of holding leaves 1 - 0.6 = 0.4. The idle second at the end of each hold neither adds
    // to the total nor resets it.
    EXPECT_NEAR(AlphaOf("Drops"), 0.4, 0.03);
    EXPECT_FALSE(dryer.IsCompleted());
    hold(0.4);
    EXPECT_TRUE(dryer.IsCompleted());
}

TEST_F(ProgressTest, AScriptedMoveCompletesAtOnceAndTakesItsSubItemsAlong) {
    // Lid and Knob name each other as sub-items, so the move has to cope with a cycle. Each goes
    // to its own target.
    Build(R"({"name": "Lid", "ItemDragToMoveSomething": {"_targetPosition": [2, 0], "_subItems": ["Knob"]}},
        {"name": "Knob", "ItemDragToMoveSomething": {"_targetPosition": [0, 3], "_subItems": ["Lid"]}})");
    auto& lid = The<ItemDragToMoveSomething>("Lid");
    Note(lid.OnCompleted, "done");
    Note(lid.OnMoveComplete, "there");
    lid.MoveToTarget();
    // Repeating the call while the move is under way must not raise either event again.
    lid.MoveToTarget();
    RunSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("done", "there"));
    EXPECT_TRUE(IsAt("Lid", {2, 0}));
    EXPECT_TRUE(IsAt("Knob", {0, 3}));
}

}  // namespace
}  // namespace Testing
