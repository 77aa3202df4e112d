/*
 * Passes calls on a handle to the state behind it, and does nothing once that reference is empty.
 * Setters return another handle to the same state, which is what lets calls chain. Sequence adds
 * steps the same way; the states it creates belong to the TweenRunner, and handles refer to them
 * weakly.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "engine/world/world.h"

namespace Engine {

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->settings.delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_state) {
        // Any negative count plays endlessly, not just `Endless`.
        _state->settings.loops = count == 0 ? 1 : count;
        _state->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (_state) _state->settings.id = std::move(id);
    return *this;
}

Tween Tween::From(TweenValue start) const {
    // Only a ValueTween has a start value to replace; on another kind, such as a sequence, the
    // cast throws std::bad_cast.
    if (_state) dynamic_cast<ValueTween&>(*_state).StartFrom(start);
    return *this;
}

Tween Tween::Relative() const {
    if (_state) dynamic_cast<ValueTween&>(*_state).MakeRelative();
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    // End is virtual, so killing a sequence ends its steps as well.
    if (_state) _state->End();
}

void Tween::Complete() const {
    if (_state) _state->Complete();
}

Event<>* Tween::EventAt(Moment moment) const {
    // Null tells On to drop the callback, so adding one to an empty handle is harmless.
    if (!_state) return nullptr;
    if (moment == Moment::Start) return &_state->onStart;
    return moment == Moment::Update ? &_state->onUpdate : &_state->onComplete;
}

Sequence::Sequence(const Tracked& owner)
    : Tween(Service<TweenRunner>().Start<SequenceState>(owner.GetHandle())) {}

Sequence Sequence::Append(Tween step) const {
    // A Sequence is built either empty or over a SequenceState, which is why an unchecked cast
    // will do. An empty step arrives as null, and Insert leaves it out.
    if (_state) static_cast<SequenceState&>(*_state).Append(step._state.Get());
    return *this;
}

Sequence Sequence::Join(Tween step) const {
    if (_state) static_cast<SequenceState&>(*_state).Join(step._state.Get());
    return *this;
}

Sequence Sequence::Insert(float at, Tween step) const {
    if (_state) static_cast<SequenceState&>(*_state).Insert(at, step._state.Get());
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (_state) static_cast<SequenceState&>(*_state).Wait(seconds);
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    return Append(CallStep(std::move(callback)));
}

Sequence Sequence::CallAt(float at, std::function<void()> callback) const {
    return Insert(at, CallStep(std::move(callback)));
}

// A call is a step that takes no time and shows nothing.
Tween Sequence::CallStep(std::function<void()> callback) const {
    // An active state has a living target, so Resolve below can be dereferenced. The empty handle
    // returned otherwise adds no step.
    if (!IsActive() || !callback) return {};
    const Handle owner = _state->Target();
    // With a length of 0 it completes as soon as the playhead reaches its start. As a step it
    // doesn't end then, so a rewind makes the call due again.
    return Tween(Service<TweenRunner>().Start<TweenState>(owner, 0))
        .OnComplete(*owner.Resolve(), std::move(callback));
}

}  // namespace Engine
