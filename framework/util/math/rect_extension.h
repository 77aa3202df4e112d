#pragma once

#include "engine/core/math.h"

namespace Orbkit {
inline namespace RectExtension {

/// Touching counts.
inline bool Intersects(const Engine::Rect& a, const Engine::Rect& b) {
    return a.Overlaps(b);
}

}  // namespace RectExtension
}  // namespace Orbkit
