/*
 * Wipes a mirror with a cloth and checks when the paint step lets the script go on. BuildWipe puts
 * the given step into First and starts the script, and Rub drags the cloth over the whole mirror
 * but leaves the finger down, so a test has to lift it to send the cloth home. The last test hands
 * the same task to the playtest solvers.
 */
#include <algorithm>

#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "tests/support/captured_errors.h"
#include "tests/support/script_test.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

using namespace Engine;
using Status = Qelta::Template::Organization::ItemPaintableController::PaintStatus;

/// A mirror of 4 by 4 units at the origin, a cloth that goes home when let go, and a script whose first step
/// asks for the mirror to be wiped.
class PaintStepTest : public ScriptTest {
protected:
    // The image has to exist before BuildWipe names it as the mirror's sprite. Its 400 pixels
    // cover 4 units, so 100 make one unit.
    PaintStepTest() {
        content.Write(
            "art/board.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><rect width="400" height="400" fill="#88CCFF"/></svg>)");
    }

    void BuildWipe(std::string_view step) {
        // The cloth starts undraggable and the mirror unpaintable, so a successful wipe shows that
        // entering the step has switched both on.
        BuildTool(R"("ItemBrush": {"_paintPoint": "Tip", "_paintRadius": 0.5})",
                  fmt::format(R"({{"template": "templates/paint/pen"}},
            {{"template": "templates/paint/paintable", "name": "Mirror", "BoxCollider": {{}}, "with": {{"sprite": "board"}},
              "ItemPaintableController": {{"_disablePaintableWhenAwake": true}}}},
            {{"name": "Script", "StateMachine": {{"_defaultState": "First"}}, "children": [
             {{"name": "First", "active": false, {}}}, {{"name": "Second", "State": {{}}}}]}})",
                              step),
                  R"("_canDrag": false, "_canBackPositionWhenDrop": true)");
        Script().Init();
        Script().StartMachine();
    }

    /// Rubs the tip across the mirror in rows, each row in a single frame.
    void Rub() {
        Grab("Tool");
        // Seven rows from -1.8 to 1.8, 0.6 apart: with a radius of 0.5 the strokes overlap and
        // reach past the edges at 2. The limit is 1.81 because repeated float addition may land
        // slightly above 1.8, which would drop the last row.
        for (float y = -1.8f; y <= 1.81f; y += 0.6f) {
            TipTo({-2.5f, y});
            TipTo({2.5f, y});
        }
    }
};

TEST_F(PaintStepTest, AWipeIsDoneWhenTheMirrorIsClearAndTheClothIsBackHome) {
    BuildWipe(R"("Step_PaintSomething": {"_setItemPaintableToItemBrushWhenEnter": true,
                 "_itemPaintables": ["Mirror"], "_paintStatusToComplete": ["Erased"], "_itemBrushes": ["Tool"],
                 "_disableDragWhenExitState": true, "_delayToNextState": 0.5})");
    EXPECT_TRUE(The<ItemDrag>("Tool").CanDrag());
    Rub();
    FingerUp();
    RunFrames();
    EXPECT_EQ(The<ItemPaintableController>("Mirror").Status(), Status::Erased);
    EXPECT_EQ(Current(), "First");  // the cloth is on its way home
    // A clear mirror is not enough. The 0.9 s waited in all cover both the cloth's way home and
    // the 0.5 s delay.
    RunSeconds(0.4);
    EXPECT_EQ(Current(), "First");
    RunSeconds(0.5);
    EXPECT_EQ(Current(), "Second");
    EXPECT_FALSE(The<ItemDrag>("Tool").CanDrag());
    EXPECT_FALSE(The<ItemBrush>("Tool").CanEnableItemPaintableWhenBeginDrag);
}

TEST_F(PaintStepTest, AStatusListThatDoesntMatchThePaintablesIsReportedAndNeverMet) {
    // Created before the scene, so that errors logged while the step is being built or entered are
    // captured as well. The step names one paintable and no status.
    const CapturedErrors errors;
    BuildWipe(R"("Step_PaintSomething": {"_setItemPaintableToItemBrushWhenEnter": true,
                 "_itemPaintables": ["Mirror"], "_itemBrushes": ["Tool"]})");
    Rub();
    FingerUp();
    RunSeconds(1);
    EXPECT_EQ(Current(), "First");
    EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr("one status for each")));
}

TEST_F(PaintStepTest, SolveWipesForTheStep) {
    BuildWipe(R"("Step_PaintSomething": {"_setItemPaintableToItemBrushWhenEnter": true,
                 "_itemPaintables": ["Mirror"], "_paintStatusToComplete": ["Erased"], "_itemBrushes": ["Tool"]})");
    Playtest::SolverTable solvers;
    Playtest::AddPaintSolvers(solvers);
    for (int round = 0; round < 5 && Current() == "First"; ++round) {
        // any_of stops at the first solver that makes a move, so a round holds at most one
        // successful move. When none can act, time passes instead; five rounds bound the loop if
        // the step is never solved.
        if (!std::ranges::any_of(solvers, [](Playtest::Solver move) { return move(); })) RunSeconds(0.5);
    }
    EXPECT_EQ(Current(), "Second");
}

}  // namespace
}  // namespace Testing
