#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace Engine {

/// The outlines of the solid parts of a picture, without their holes: counter-clockwise, the largest first.
/// Pixels are counted from the lower left corner, and the outlines are right to a pixel or two.
std::vector<std::vector<Vec2>> TraceSilhouette(int width, int height,
                                               FunctionRef<bool(int x, int y)> isSolid);

}  // namespace Engine
