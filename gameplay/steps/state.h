#pragma once

#include <functional>
#include <string_view>

#include "framework/prelude.h"

namespace Qelta::Game {

class StateMachine;

/// The base of every step. It sits on a child of the machine's object. A subclass's `Describe` calls
/// `type.Base<State>()`.
///
/// A step ends itself with `Finish`, never with `Next`: whatever event, tween or wait brings the completion,
/// `Finish` drops one that comes after the step was left.
class State : public Component {
public:
    static void Describe(Type<State>& type);

    StateMachine& GetStateMachine() const;
    bool IsFirst() const { return Self().SiblingIndex() == 0; }
    bool IsLast() const { return Self().SiblingIndex() == Self().Parent()->ChildCount() - 1; }
    /// The step is running: it has begun, and neither leaving it nor unloading its scene has.
    bool IsCurrent() const;

    // For those who steer the script from outside. These move the machine from wherever it is.

    Object* Next(bool exitIfLast);
    Object* Previous(bool exitIfFirst);
    void ChangeState(Object& state);
    void ChangeState(int childIndex);
    void ChangeState(std::string_view state);
    void Exit();

protected:
    /// Moves the script on after `delay` seconds (inside the call for 0), and then calls `afterwards`.
    /// Neither happens unless the step is current from now until then.
    void Finish(float delay = 0, std::function<void()> afterwards = {});

    /// Ties a callback to this visit of the step, for a tween or anything else that may outlast it. Routines
    /// (`Run`) and `WhileEnabled` listeners end with the visit by themselves.
    ///
    ///     Tweens::Move(*_item, _end, 1).OnComplete(*this, ThisVisit([this] { Finish(); }));
    std::function<void()> ThisVisit(std::function<void()> callback) const;

    /// In `OnDisable`: the step ends because the scene or the game does, and should leave the level alone.
    bool IsTornDown() const;

private:
    mutable Ref<StateMachine> _stateMachine;
};

}  // namespace Qelta::Game
