/*
 * Keeps one child active at a time and raises events around each change. Every move, by object,
 * index, name or direction, ends in `ChangeState(Object&)`, which leaves the current child with
 * `Exit` and then calls `Enter`. Listeners run inside these calls and may ask for moves
 * themselves: `_isLeaving` refuses them during an exit, while one made during an entry goes
 * through.
 */
#include "gameplay/steps/state_machine.h"

namespace Qelta::Game {

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("_defaultState", &StateMachine::_defaultState);
    type.Rule("_defaultState", "must be a child", [](const StateMachine& machine) {
        return !machine._defaultState || machine._defaultState->Parent() == &machine.Self();
    });

    type.Operation("Init", &StateMachine::Init);
    type.Operation("StartMachine", &StateMachine::StartMachine);
    type.Operation("ChangeState", static_cast<Object* (StateMachine::*)(int)>(&StateMachine::ChangeState));
    type.Operation("Next", &StateMachine::Next);
    type.Operation("Previous", &StateMachine::Previous);
    type.Operation("Exit", &StateMachine::Exit);
}

// Raises no events and leaves `_currentState` as it is.
void StateMachine::Init() {
    for (Object* child : Self().Children()) child->SetActive(false);
}

void StateMachine::StartMachine() {
    if (_defaultState) ChangeState(*_defaultState);
}

Object* StateMachine::ChangeState(Object& state) {
    if (_isLeaving || state.Parent() != &Self()) return nullptr;
    Exit();
    Enter(state);
    // Not always the state asked for: a listener or the step's own start may have moved the
    // machine on by now.
    return CurrentState();
}

Object* StateMachine::ChangeState(int childIndex) {
    if (childIndex < 0 || childIndex >= Self().ChildCount()) return nullptr;
    return ChangeState(Self().Child(childIndex));
}

Object* StateMachine::ChangeState(std::string_view state) {
    Object* child = Self().FindChild(state);
    return child ? ChangeState(*child) : nullptr;
}

Object* StateMachine::Next(bool exitIfLast) {
    return MoveBy(1, exitIfLast);
}

Object* StateMachine::Previous(bool exitIfFirst) {
    return MoveBy(-1, exitIfFirst);
}

// With three children and the last current, a step of 1 gives index 3, which is out of range. The
// machine then exits and returns null if `exitAtEnd` is set, or else stays and returns the current
// child.
Object* StateMachine::MoveBy(int step, bool exitAtEnd) {
    if (!_currentState) return ChangeState(0);
    const int index = _currentState->SiblingIndex() + step;
    if (index >= 0 && index < Self().ChildCount()) return ChangeState(index);
    if (exitAtEnd) Exit();
    return CurrentState();
}

// The current state and both flags are set before the first event, so listeners already see the
// new position. An only child is first and last at once and raises both events.
void StateMachine::Enter(Object& state) {
    _currentState = state;
    _atFirst = state.SiblingIndex() == 0;
    _atLast = state.SiblingIndex() == Self().ChildCount() - 1;
    if (_atFirst) OnFirstStateEntered.Raise();
    if (_atLast) OnLastStateEntered.Raise();
    OnStateEntered.Raise(state);
    if (IsIn(state)) state.SetActive(true);  // unless a listener has moved on already
}

// The flag is set before any event, so an `Exit` called from a listener returns at once. The
// stored `_atFirst` and `_atLast` decide the events, so they match those of the entry even if
// children were added since.
void StateMachine::Exit() {
    if (!_currentState || std::exchange(_isLeaving, true)) return;
    Object& state = *_currentState;
    if (std::exchange(_atFirst, false)) OnFirstStateExited.Raise();
    if (std::exchange(_atLast, false)) OnLastStateExited.Raise();
    OnStateExited.Raise(state);
    // Deactivated while `_isLeaving` is still set, so a `Finish` called from the step's
    // `OnDisable` finds it no longer current and does nothing.
    state.SetActive(false);
    _currentState = nullptr;
    _isLeaving = false;
}

}  // namespace Qelta::Game
