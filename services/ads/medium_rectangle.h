#pragma once

#include "framework/prelude.h"

namespace Qelta::Logistic {

/// Where both networks are asked to put the top left corner of a medium rectangle, counted from that of the
/// safe area: centred, a little above the bottom. All in density-independent pixels.
inline Vec2 MediumRectangleCorner(Vec2 size, float density) {
    constexpr float GapBelow = 70;
    const Vec2 safeArea = Screen().SafeArea().Size() / density;
    return {(safeArea.x - size.x) / 2, safeArea.y - size.y - GapBelow};
}

}  // namespace Qelta::Logistic
