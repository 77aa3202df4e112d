/*
 * Moves a scroll position through time. While held, `Pull` adds up the finger's movement without
 * limits and `Resist` turns it into the position shown, while `Step` only measures the speed.
 * After release, `Step` either coasts or springs to a rest that `ChooseRest` picked. The range is
 * passed in anew with each call, as the content may change size in between.
 */
#include "engine/ui/lists/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rates, per second.
constexpr float Friction = 2.5f;
constexpr float Stiffness = 14;
constexpr float VelocityTracking = 30;

// Speeds, in pixels a second.
constexpr float StillSpeed = 10;
constexpr float FlickSpeed = 300;
constexpr float SnapSpeed = 1500;  // any faster, and it coasts past the stops

constexpr float EdgeGive = 0.55f;  // of the finger's movement, just beyond an end
constexpr float SettledDistance = 0.5f;

float Within(float position, const ScrollRange& range) {
    return std::clamp(position, 0.f, range.length);
}

// However far the pull, the stretch stays below the view's length. In a view of 400, a pull of 200
// beyond the end gives 110 after `EdgeGive`, and shows as about 86.
float Resist(float unresisted, const ScrollRange& range) {
    const float stretch = (unresisted - Within(unresisted, range)) * EdgeGive;
    return Within(unresisted, range) + stretch / (1 + std::abs(stretch) / std::max(range.view, 1.f));
}

// The inverse of `Resist`, so that catching a stretched list doesn't make it jump. The least slack
// keeps the divisor from reaching zero when the position is a whole view beyond the end.
float Unresist(float position, const ScrollRange& range) {
    constexpr float LeastSlack = 0.05f;
    const float beyond = position - Within(position, range);
    const float slack = std::max(1 - std::abs(beyond) / std::max(range.view, 1.f), LeastSlack);
    return Within(position, range) + beyond / slack / EdgeGive;
}

}  // namespace

bool ScrollMotion::IsRushing() const {
    return std::abs(_velocity) > FlickSpeed;
}

void ScrollMotion::JumpTo(float position, const ScrollRange& range) {
    // Moving the stepped position too keeps the jump from being measured as speed in the next
    // step.
    _position = _steppedPosition = Within(position, range);
    _velocity = 0;
    _rest.reset();
    if (_unresisted) _unresisted = _position;
}

void ScrollMotion::Hold(const ScrollRange& range) {
    _unresisted = Unresist(_position, range);
    _velocity = 0;
    _rest.reset();
}

void ScrollMotion::Pull(float distance, const ScrollRange& range) {
    if (!_unresisted) return;
    *_unresisted += distance;
    _position = Resist(*_unresisted, range);
}

void ScrollMotion::Step(float seconds, const ScrollRange& range) {
    if (seconds <= 0) return;
    if (_unresisted) {
        const float measured = (_position - _steppedPosition) / seconds;
        // Smooths the speed alike at any frame rate: a step of 1/60 s takes about 39% of the new
        // measurement.
        _velocity = std::lerp(measured, _velocity, std::exp(-VelocityTracking * seconds));
    } else {
        // The choice is kept until it settles, is held or jumps, so the target doesn't flip as the
        // speed drops.
        if (!_rest) _rest = ChooseRest(range);
        if (_rest) {
            SpringTo(Within(*_rest, range), seconds);
        } else {
            Coast(seconds);
        }
    }
    _steppedPosition = _position;
}

std::optional<float> ScrollMotion::ChooseRest(const ScrollRange& range) const {
    if (_position != Within(_position, range)) {
        // Rushing back inwards from beyond an end, it coasts on into the content. With a length of
        // 0 there is nothing to coast through, so it springs back.
        const bool isFlungBack = IsRushing() && (_position < 0) == (_velocity > 0) && range.length > 0;
        return isFlungBack ? std::nullopt : std::optional(Within(_position, range));
    }
    if (range.snapStep <= 0 || std::abs(_velocity) > SnapSpeed) return std::nullopt;

    const float before = std::floor(_position / range.snapStep) * range.snapStep;
    const float after = Within(std::ceil(_position / range.snapStep) * range.snapStep, range);
    // With stops 400 apart, position 500 goes back to 400 when slow, but on to 800 at a speed of
    // 350.
    const bool goesOn = IsRushing() ? _velocity > 0 : after - _position < _position - before;
    return goesOn ? after : before;
}

void ScrollMotion::Coast(float seconds) {
    const float decay = std::exp(-Friction * seconds);
    // The exact distance under exponential decay, so frame length doesn't matter: a speed of 1000
    // carries it at most 400 pixels.
    _position += _velocity * (1 - decay) / Friction;
    _velocity = std::abs(_velocity) > StillSpeed ? _velocity * decay : 0;
}

// A critically damped spring, solved exactly so that a long frame can't make it swing.
void ScrollMotion::SpringTo(float rest, float seconds) {
    const float offset = _position - rest;
    const float drive = (_velocity + Stiffness * offset) * seconds;
    const float decay = std::exp(-Stiffness * seconds);
    _position = rest + (offset + drive) * decay;
    _velocity = (_velocity - Stiffness * drive) * decay;
    // Both must be small, or it would stop dead while passing the rest at speed.
    if (std::abs(_position - rest) < SettledDistance && std::abs(_velocity) < StillSpeed) {
        _position = rest;
        _velocity = 0;
        _rest.reset();
    }
}

}  // namespace Engine
