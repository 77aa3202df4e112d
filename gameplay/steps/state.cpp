/*
 * What the steps share: finding their machine, passing moves on to it, and ending themselves only
 * while they are current. `Finish` is the guarded way out, and `ThisVisit` gives the same guard to
 * callbacks that may come late. Both rest on `IsCurrent`.
 */
#include "gameplay/steps/state.h"

#include "framework/util/delayed_invoke.h"
#include "gameplay/steps/state_machine.h"

namespace Qelta::Game {

void State::Describe(Type<State>& type) {
    type.Rule("", "must be on a child of a StateMachine", [](const State& state) {
        const Object* parent = state.Self().Parent();
        return !parent || parent->Find<StateMachine>();  // a step's template has no parent yet
    });

    type.Operation("Next", &State::Next);
    type.Operation("Previous", &State::Previous);
    type.Operation("ChangeState", static_cast<void (State::*)(int)>(&State::ChangeState));
    type.Operation("Exit", &State::Exit);
}

// Looked up at the first use and kept. The step must have a parent with a `StateMachine` by then,
// as the result is dereferenced unchecked.
StateMachine& State::GetStateMachine() const {
    if (!_stateMachine && Self().Parent()) _stateMachine = Self().Parent()->Find<StateMachine>();
    return *_stateMachine;
}

bool State::IsCurrent() const {
    // The machine is asked last, so a disabled or torn down step never looks for it.
    return IsActiveAndEnabled() && !IsTornDown() && GetStateMachine().IsIn(Self());
}

bool State::IsTornDown() const {
    return Self().IsDoomed() || World::Current().IsQuitting();
}

Object* State::Next(bool exitIfLast) {
    return GetStateMachine().Next(exitIfLast);
}

Object* State::Previous(bool exitIfFirst) {
    return GetStateMachine().Previous(exitIfFirst);
}

void State::ChangeState(Object& state) {
    GetStateMachine().ChangeState(state);
}

void State::ChangeState(int childIndex) {
    GetStateMachine().ChangeState(childIndex);
}

void State::ChangeState(std::string_view state) {
    GetStateMachine().ChangeState(state);
}

void State::Exit() {
    GetStateMachine().Exit();
}

// A delayed call comes back with a delay of 0 and passes the check at the top again. `Next(true)`
// leaves the machine without a current step if this was the last one. `afterwards` therefore runs
// when this step has already been left.
void State::Finish(float delay, std::function<void()> afterwards) {
    if (!IsCurrent()) return;
    if (delay > 0) {
        InvokeDelay(*this, delay, ThisVisit([this, afterwards] { Finish(0, afterwards); }));
        return;
    }
    Next(true);
    if (afterwards) afterwards();
}

// `IsCurrent` alone isn't enough: a step left and entered again is current, but a callback from
// its first visit must stay silent. `visit` stands for the enabling in which the callback was
// made.
std::function<void()> State::ThisVisit(std::function<void()> callback) const {
    return [this, visit = EnabledSpan(), callback = std::move(callback)] {
        if (visit && IsCurrent()) callback();
    };
}

}  // namespace Qelta::Game
