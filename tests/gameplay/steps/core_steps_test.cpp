/*
 * Runs a script of three steps and checks when a step moves it on and when a completion is
 * ignored. BuildScript loads a scene and starts the machine, which enters First; the tests then
 * act through drags, elapsed time or direct calls and read the current state's name. Items start
 * with dropping into the box switched off, so an accepted drop shows that the running step allowed
 * it, unless a test sets the flag by hand.
 */
#include "framework/util/game/event_triggers.h"
#include "gameplay/steps/state_machine.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "gameplay/steps/step_status_completed.h"
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Qelta::Game::State;
using Qelta::Game::StateMachine;

/// Lets a test deliver a completion at any time.
struct OpenStep final : State {
    using State::Finish;
    using State::ThisVisit;
};

class CoreStepsTest : public ItemTest {
protected:
    // Has to agree with the position of Shelf written out in BuildScript.
    static constexpr Vec2 Shelf{0, 5};

    /// A script of a "First" step with these components, then "Second" and "Last"; and the items "A" to "D".
    void BuildScript(std::string_view firstStep) {
        content.Write("item.json", R"({"template": "thing", "partial": true,
            "ItemDragIntoBoxController": {"_box": "Shelf", "CanDropIntoBox": false}})");
        Build(fmt::format(R"({{"template": "box", "name": "Shelf", "position": [0, 5]}},
            {{"template": "item", "name": "A", "position": [-3, 0]}}, {{"template": "item", "name": "B"}},
            {{"template": "item", "name": "C", "position": [3, 0]}},
            {{"template": "item", "name": "D", "position": [0, -3]}},
            {{"name": "Script", "StateMachine": {{"_defaultState": "First"}}, "children": [
                {{"name": "First", "active": false, {}}}, {{"name": "Second", "State": {{}}}}, {{"name": "Last"}}]}})",
                          firstStep));
        Script().Init();
        Script().StartMachine();
    }

    static StateMachine& Script() { return The<StateMachine>("Script"); }
    static std::string Current() { return Script().CurrentState() ? Script().CurrentState()->Name() : ""; }
};

TEST_F(CoreStepsTest, TheMachineTellsOfEachMoveInOrder) {
    BuildScript(R"("State": {})");
    StateMachine& script = Script();
    std::string heard;
    // The handler runs after note has returned, so it holds its own copy of word; heard is the log
    // that all handlers share.
    const auto note = [&](auto& event, std::string word) {
        event.Add(script, [&heard, word] { heard += word + " "; });
    };
    note(script.OnFirstStateEntered, "+first");
    note(script.OnFirstStateExited, "-first");
    note(script.OnLastStateEntered, "+last");
    note(script.OnLastStateExited, "-last");
    script.OnStateEntered.Add(script, [&](const Object& state) { heard += "+" + state.Name() + " "; });
    script.OnStateExited.Add(script, [&](const Object& state) { heard += "-" + state.Name() + " "; });
    // These two triggers place the activation of the object in the log: Last is activated after
    // the entered events and deactivated after the exited ones.
    auto& last = Named("Last").Add<Qelta::Game::EventTriggerWhenEnable>();
    note(last.OnEnableEvent, "begun");
    note(last.OnDisableEvent, "ended");

    // Each row starts from the state the previous row left, so their order matters. With false, a
    // move past either end is refused; with true, the state is left and none follows, so the next
    // Next enters First. Index 3, an unknown name and an object outside the script change nothing,
    // while naming the current state leaves and re-enters it.
    const std::pair<std::function<void()>, std::string_view> moves[] = {
        {[&] { script.Previous(false); }, ""},
        {[&] { script.Next(true); }, "-first -First +Second "},
        {[&] { script.ChangeState(3), script.ChangeState("Nowhere"), script.ChangeState(Named("A")); }, ""},
        {[&] { script.ChangeState("Second"); }, "-Second +Second "},
        {[&] { script.Next(true); }, "-Second +last +Last begun "},
        {[&] { script.Next(false); }, ""},
        {[&] { script.Next(true); }, "-last -Last ended "},
        {[&] { script.Next(true); }, "+first +First "},
        {[&] { script.Previous(true); }, "-first -First "},
    };
    for (const auto& [move, expected] : moves) {
        move();
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(CoreStepsTest, AMoveFromInsideAnExitIsRefused) {
    BuildScript(R"("Step_StatusCompleted": {})");
    // Completion is raised while First is being left, so this Next runs inside the outer one. If
    // it were accepted, the script would end in Last.
    The<Step_StatusCompleted>("First").OnCompleted.Add(Script(), [] { Script().Next(true); });
    Script().Next(true);
    EXPECT_TRUE(The<Step_StatusCompleted>("First").IsCompleted());
    EXPECT_EQ(Current(), "Second");
}

TEST_F(CoreStepsTest, TheDragStepFreesItsItemsAndMovesOnAfterTheLast) {
    BuildScript(R"("Step_DragSomethingIntoBox": {"_items": ["A", "B"], "durationDelayToNextStep": 0.5,
                                                 "_disableDragWhenExitState": true})");
    std::string stepAtCompletion;
    The<Step_DragSomethingIntoBox>("First").OnComplete.Add(Script(), [&] { stepAtCompletion = Current(); });
    Put("C", Shelf);
    EXPECT_FALSE(Item("C").IsInsideBox());
    Put("A", Shelf + Vec2(1, 1));
    DragTo("B", Shelf - Vec2(1, 1));
    // The 0.5 s delay runs from the last drop: 0.4 s is too early and 0.6 s is past it. OnComplete
    // is raised after the move, so its handler already sees Second.
    RunSeconds(0.4);
    EXPECT_EQ(Current(), "First");
    RunSeconds(0.2);
    EXPECT_EQ(stepAtCompletion, "Second");
    EXPECT_FALSE(Item("A").CanDrag());
}

TEST_F(CoreStepsTest, AGroupThatHasEnoughTakesNoMore) {
    BuildScript(R"("Step_DragSomethingIntoBox": {"_isGroup": true,
                   "_itemGroups": [{"items": ["A", "B"]}, {"items": ["C", "D"]}]})");
    Put("C", Shelf + Vec2(1, 1));
    // One item satisfies a group. C has filled the second, so D is turned away, and the first
    // group still waits for A or B.
    Put("D", Shelf - Vec2(1, 1));
    EXPECT_FALSE(Item("D").IsInsideBox());
    EXPECT_EQ(Current(), "First");
    Put("B", Shelf);
    EXPECT_EQ(Current(), "Second");
}

TEST_F(CoreStepsTest, ADragStepWithNothingToWaitForCompletesOnTheNextFrame) {
    BuildScript(R"("Step_DragSomethingIntoBox": {})");
    EXPECT_EQ(Current(), "First");
    RunFrames();
    EXPECT_EQ(Current(), "Second");
}

TEST_F(CoreStepsTest, AWaitThatOutlastsItsVisitMovesNothing) {
    for (const auto step :
         {R"("Step_WaitTime": {})", R"("Step_DragSomethingIntoBox": {"durationDelayToNextStep": 1})"}) {
        // Changing to First re-enters the step that is already current, so the wait of the earlier
        // visit has to be dropped even though its step is current again.
        for (const auto elsewhere : {"Second", "First"}) {
            BuildScript(step);
            RunSeconds(0.5);
            Script().ChangeState(elsewhere);
            RunSeconds(2);
            EXPECT_EQ(Current(), elsewhere) << step;
        }
        // A step that never ended would pass the loop above too. This uninterrupted run shows that
        // both steps do move on within 1.1 s.
        BuildScript(step);
        RunSeconds(1.1);
        EXPECT_EQ(Current(), "Second") << step;
    }
}

TEST_F(CoreStepsTest, ALateCompletionMovesNothing) {
    BuildScript(R"("State": {})");
    auto& step = Named("First").Add<OpenStep>();
    // ThisVisit ties the callback to the visit in which it was made. A bare Finish is ignored
    // while First is not current, but once the script is back in First, the tie is what marks this
    // callback as belonging to the earlier visit.
    const auto ofFirstVisit = step.ThisVisit([&] { step.Finish(); });
    Script().Next(true);
    step.Finish();
    EXPECT_EQ(Current(), "Second");

    Script().Previous(true);
    ofFirstVisit();
    EXPECT_EQ(Current(), "First");
    step.ThisVisit([&] { step.Finish(); })();
    EXPECT_EQ(Current(), "Second");
}

TEST_F(CoreStepsTest, ParallelScriptsAreAllAwaited) {
    BuildScript(R"("Step_MultipleStep": {"_subStateMachines": ["Quick", "Slow"]}, "children": [
        {"name": "Quick", "StateMachine": {"_defaultState": "Step"},
         "children": [{"name": "Step", "Step_WaitTime": {"_waitingTime": 0.1}}]},
        {"name": "Slow", "StateMachine": {"_defaultState": "Step"},
         "children": [{"name": "Step", "Step_DragSomethingIntoBox": {"_items": ["A"]}}]}])");
    // Quick needs 0.1 s, yet First is still waiting after a full second, because Slow ends with
    // the drop of A.
    RunSeconds(1);
    EXPECT_EQ(Current(), "First");
    Put("A", Shelf);
    EXPECT_EQ(Current(), "Second");
}

TEST_F(CoreStepsTest, LeavingAStatusStepDropsWhatIsHeldButUnloadingItDoesNot) {
    for (const bool isUnloaded : {false, true}) {
        BuildScript(R"("Step_StatusCompleted_DropAllItemDrag": {"_items": ["A"]})");
        Grab("A");
        // Exit ends the drag and forbids a new one; Destroy leaves both flags true. Both
        // expectations therefore equal isUnloaded.
        isUnloaded ? Named("Script").Destroy() : Script().Exit();
        RunFrames();
        EXPECT_EQ(Item("A").IsDragging(), isUnloaded);
        EXPECT_EQ(Item("A").CanDrag(), isUnloaded);
    }
}

TEST_F(CoreStepsTest, WhatAStatusStepLetGoStaysOutOfItsBoxWhenTheFingerLifts) {
    BuildScript(R"("Step_StatusCompleted_DropAllItemDrag": {"_items": ["A"]})");
    // The item template switches this off. Left so, the drop would be refused whatever the step
    // did, and the checks below would prove nothing.
    Item("A").CanDropIntoBox = true;
    Grab("A");
    FingerMove(OnScreen(Shelf));
    Script().Exit();
    RunSeconds(1);
    FingerUp();
    RunSeconds(1);
    EXPECT_FALSE(Item("A").IsInsideBox());
    EXPECT_FALSE(Box("Shelf").HasItemInside());
}

}  // namespace
}  // namespace Testing
