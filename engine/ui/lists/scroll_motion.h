#pragma once

#include <optional>

namespace Engine {

/// How far something can scroll, in pixels.
struct ScrollRange {
    float length = 0;    ///< positions run from 0 to this
    float view = 0;      ///< the extent that is visible at once; the edges stretch by less than that
    float snapStep = 0;  ///< if positive, it comes to rest only on a multiple of this, or at the end
};

/// The feel of scrolling along one axis: it follows a finger, resists beyond its ends, coasts and settles.
class ScrollMotion {
public:
    float Position() const { return _position; }
    /// Whether it moves so fast that a touch is meant to stop it.
    bool IsRushing() const;

    /// Goes there at once, and stops. A finger that holds it goes on from there.
    void JumpTo(float position, const ScrollRange& range);

    void Hold(const ScrollRange& range);
    void Pull(float distance, const ScrollRange& range);
    void Release() { _unresisted.reset(); }

    void Step(float seconds, const ScrollRange& range);

private:
    std::optional<float> ChooseRest(const ScrollRange& range) const;
    void Coast(float seconds);
    void SpringTo(float rest, float seconds);

    float _position = 0;
    float _velocity = 0;               // pixels a second
    float _steppedPosition = 0;        // as the last step left it
    std::optional<float> _unresisted;  // while held: where it would be if it had no ends
    std::optional<float> _rest;        // while it settles
};

}  // namespace Engine
