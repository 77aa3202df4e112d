#include "framework/util/math/math_utils.h"

#include <algorithm>

#include "framework/util/math/vector_helper.h"

namespace Orbkit::MathUtils {

using namespace Engine;

float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < minimumAngle ? minimumAngle : std::min(angle, maximumAngle);
}

float AngleBetween2D(Vec2 a, Vec2 b) {
    constexpr float NoLength = 1e-15f;
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < NoLength) return 0;
    const float angle = Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
    return VectorHelper::CrossProduct2D(a, b) > 0 ? WrapAngle(360 - angle) : angle;
}

Vec3 DirectionFromAngle(float angle) {
    return {std::sin(Radians(angle)), 0, std::cos(Radians(angle))};
}

Vec3 DirectionFromAngle2D(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle)), 0};
}

Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    constexpr float NoLength = 1e-6f;
    Vec3 direction = lineEnd - lineStart;
    const float length = glm::length(direction);
    if (length > NoLength) direction /= length;
    return lineStart + direction * std::clamp(glm::dot(point - lineStart, direction), 0.f, length);
}

float DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

float NormalizeFloat(float value, int fractNum) {
    const float factor = std::pow(10.f, static_cast<float>(fractNum));
    return std::nearbyint(value * factor) / factor;
}

}  // namespace Orbkit::MathUtils
