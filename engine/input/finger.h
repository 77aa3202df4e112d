#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

/// One touch, from its press to its release. Positions are logical pixels, y up.
struct Finger {
    Vec2 position{0};
    Vec2 lastPosition{0};  ///< at the previous update
    Vec2 startPosition{0};
    bool wentDownThisFrame = false;
    bool startedOverInterface = false;
    /// It was taken away rather than lifted, so its release should press nothing.
    bool isCancelled = false;

    Vec2 Delta() const { return position - lastPosition; }
    /// How far it turned about a screen point since the previous update: counter-clockwise, in (-180, 180].
    float DeltaDegrees(Vec2 center) const;
};

/// Chooses the fingers that a control follows.
struct FingerFilter {
    bool ignoresStartedOverInterface = true;

    bool Accepts(const Finger& finger) const {
        return !(ignoresStartedOverInterface && finger.startedOverInterface);
    }
    /// The average movement of the accepted fingers; zero if there are none.
    Vec2 Delta(std::span<const Finger> fingers) const;
};

}  // namespace Engine
