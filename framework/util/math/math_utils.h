#pragma once

#include "engine/core/math.h"

/// Angles are degrees.
namespace Orbkit::MathUtils {

using Engine::Vec2;
using Engine::Vec3;

/// Carries `x` from the range a..b over to c..d, without clamping.
constexpr float Remap(float x, float a, float b, float c, float d) {
    return (x - a) / (b - a) * (d - c) + c;
}

/// Takes off one whole turn if there is more than one, then clamps.
float ClampAngle(float angle, float minimumAngle, float maximumAngle);
/// Clockwise from `a` to `b`, in [0, 360); 0 if either has no length.
float AngleBetween2D(Vec2 a, Vec2 b);
/// In the x-z plane, from z toward x.
Vec3 DirectionFromAngle(float angle);
/// In the x-y plane, from x toward y.
Vec3 DirectionFromAngle2D(float angle);

/// The point of the segment that is nearest to `point`.
Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

/// Rounds to `fractNum` decimals, halves to even.
float NormalizeFloat(float value, int fractNum);

}  // namespace Orbkit::MathUtils
