/*
 * Queues what the platform feeds and plays it back once per input phase, as the life of a single
 * finger. Down, move and up events change `_finger`, and one update per delivery reports the sum
 * of its moves. Lifting and cancelling both send that last update themselves and then meet in
 * `End`. While an overlay is set, presses and keys go to it instead, and text is dropped.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Engine {

InputLayer::InputLayer() {
    World::Current().On(Phase::Input).Add(*this, &InputLayer::Deliver);
}

void InputLayer::FeedDown(Vec2 position) {
    _waiting.push_back({.kind = RawEvent::Kind::Down, .position = position});
}

void InputLayer::FeedMove(Vec2 position) {
    _waiting.push_back({.kind = RawEvent::Kind::Move, .position = position});
}

void InputLayer::FeedUp(Vec2 position) {
    _waiting.push_back({.kind = RawEvent::Kind::Up, .position = position});
}

void InputLayer::FeedCancel() {
    _waiting.push_back({.kind = RawEvent::Kind::Cancel});
}

void InputLayer::FeedKey(Key key) {
    _waiting.push_back({.kind = RawEvent::Kind::Key, .key = key});
}

void InputLayer::FeedText(std::string text) {
    _waiting.push_back({.kind = RawEvent::Kind::Text, .text = std::move(text)});
}

void InputLayer::SetInterfaceTest(const Tracked& owner, std::function<bool(Vec2)> isOverInterface) {
    _interfaceOwner = owner.GetHandle();
    _isOverInterface = std::move(isOverInterface);
}

bool InputLayer::IsOverInterface(Vec2 position) const {
    // The owner is tested first, so the function isn't called once the owner is gone.
    return _interfaceOwner && _isOverInterface(position);
}

void InputLayer::Deliver() {
    if (_finger) {
        // Set once per delivery, so moves from 0 to 10, 15 and 30 in one batch make a single delta
        // of 30.
        _finger->lastPosition = _finger->position;
        _finger->wentDownThisFrame = false;
    }
    if (_overlay) Cancel();

    _delivering.clear();
    // What a listener feeds during the loop lands in the emptied `_waiting` and is delivered in
    // the next phase.
    _delivering.swap(_waiting);
    for (const RawEvent& event : _delivering) Apply(event);
    // A finger that has lifted in this batch got its last update in `Lift` or `Cancel`.
    if (_finger) Update();
}

void InputLayer::Apply(const RawEvent& event) {
    switch (event.kind) {
        case RawEvent::Kind::Down:
            Cancel();
            MoveTo(event.position);
            Press();
            break;
        case RawEvent::Kind::Move: MoveTo(event.position); break;
        case RawEvent::Kind::Up:
            MoveTo(event.position);
            Lift();
            break;
        case RawEvent::Kind::Cancel:
            _touchedOverlay = nullptr;
            Cancel();
            break;
        case RawEvent::Kind::Key: PressKey(event.key); break;
        case RawEvent::Kind::Text:
            if (!_overlay) OnText.Raise(event.text);
            break;
    }
}

void InputLayer::Press() {
    // Remembered from the press, so that a lift whose press came before the overlay doesn't touch
    // it.
    _touchedOverlay = _overlay;
    if (_overlay) return;

    _finger = Finger{
        .position = _pointer,
        .lastPosition = _pointer,
        .startPosition = _pointer,
        .wentDownThisFrame = true,
        .startedOverInterface = IsOverInterface(_pointer),
    };
    _pressTime = Time().RealNow();
    _hasStrayed = false;
    OnFingerDown.Raise(*_finger);
}

void InputLayer::MoveTo(Vec2 position) {
    _pointer = position;
    if (!_finger) return;
    _finger->position = position;
    // Once set, this stays for the whole touch: a finger that wanders 50 pixels and returns makes
    // no tap.
    _hasStrayed |= glm::distance(position, _finger->startPosition) > TapSlop;
}

void InputLayer::Update() {
    if (_finger->position != _finger->lastPosition) OnFingerMove.Raise(*_finger);
    OnFingerUpdate.Raise(*_finger);
}

void InputLayer::Lift() {
    if (const auto overlay = std::exchange(_touchedOverlay, nullptr)) overlay->OnTouch(_pointer);
    if (!_finger) return;
    Update();
    if (!_hasStrayed && Time().RealNow() - _pressTime <= LongestTap) OnFingerTap.Raise(*_finger);
    End();
}

void InputLayer::Cancel() {
    if (!_finger) return;
    Update();
    _finger->isCancelled = true;
    End();
}

void InputLayer::End() {
    // Listeners get a copy, since the reset destroys the finger before they are told.
    const Finger lifted = *_finger;
    _finger.reset();
    OnFingerUp.Raise(lifted);
}

void InputLayer::PressKey(Key key) {
    if (_overlay) {
        if (key == Key::Back) _overlay->OnBack();
        return;
    }
    OnKey.Raise(key);
}

InputLayer& Input() {
    return Service<InputLayer>();
}

}  // namespace Engine
