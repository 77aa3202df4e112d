#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace Qelta::Game {

/// Runs the children of its object as states: only the current one is active, so a step begins in its
/// `OnEnable` and ends in its `OnDisable`.
///
///     entering   OnFirstStateEntered, OnLastStateEntered, OnStateEntered, then the child is activated
///     leaving    OnFirstStateExited, OnLastStateExited, OnStateExited, then the child is deactivated
///
/// Each move gives the new current child, or null. While a child is being left, moves are refused.
class StateMachine final : public Component {
public:
    static void Describe(Type<StateMachine>& type);

    /// Deactivates every child.
    void Init();
    /// Enters the default state, if there is one.
    void StartMachine();

    /// Changing to the current child leaves it and enters it again. To what is no child, nothing changes.
    Object* ChangeState(Object& state);
    Object* ChangeState(int childIndex);
    Object* ChangeState(std::string_view state);
    /// Without a current child, these two enter the first.
    Object* Next(bool exitIfLast);
    Object* Previous(bool exitIfFirst);
    void Exit();

    Object* CurrentState() const { return _currentState.Get(); }
    /// It is the current child, and leaving it hasn't begun.
    bool IsIn(const Object& state) const { return CurrentState() == &state && !_isLeaving; }
    bool AtFirst() const { return _atFirst; }
    bool AtLast() const { return _atLast; }

    Event<Object&> OnStateEntered;
    Event<Object&> OnStateExited;
    Event<> OnFirstStateEntered;
    Event<> OnFirstStateExited;
    Event<> OnLastStateEntered;
    /// The end of the script.
    Event<> OnLastStateExited;

private:
    Object* MoveBy(int step, bool exitAtEnd);
    void Enter(Object& state);

    Ref<Object> _defaultState;
    Ref<Object> _currentState;
    bool _atFirst = false;
    bool _atLast = false;
    bool _isLeaving = false;
};

}  // namespace Qelta::Game
