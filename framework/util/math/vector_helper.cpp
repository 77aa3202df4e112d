#include "framework/util/math/vector_helper.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace Orbkit::VectorHelper {
namespace {

using Engine::Radians;

template <glm::length_t N>
Vector<N> RandomDirection() {
    const Vector<N> v = RandomVector(Vector<N>(0), Vector<N>(1));
    return Approximately(glm::length(v), 0) ? Vector<N>(0) : glm::normalize(v);
}

bool IsFraction(float value) {
    return value >= 0 && value <= 1;
}

}  // namespace

Vec2 GetRandomDirVector2() {
    return RandomDirection<2>();
}

Vec3 GetRandomDirVector3() {
    return RandomDirection<3>();
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle) {
    return {Vec2(pivot) + RotateVector2(Vec2(point - pivot), angle), 0};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    const glm::quat x = glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
    return RotatePointAroundPivot(point, pivot, y * x * z);
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, const glm::quat& rotation) {
    return pivot + rotation * (point - pivot);
}

Vec2 RotateVector2(Vec2 v, float angle) {
    const float sin = std::sin(Radians(angle));
    const float cos = std::cos(Radians(angle));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

std::optional<Vec2> IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end) {
    const Vec2 r = p1end - p1start;
    const Vec2 s = p2end - p2start;
    const Vec2 gap = p2start - p1start;
    const float denominator = CrossProduct2D(r, s);
    const float numerator = CrossProduct2D(gap, r);

    if (!Approximately(denominator, 0)) {
        const float t = CrossProduct2D(gap, s) / denominator;
        if (!IsFraction(numerator / denominator) || !IsFraction(t)) return {};
        return p1start + r * t;
    }

    const float squaredLength = glm::dot(r, r);
    if (!Approximately(numerator, 0) || squaredLength == 0) return {};
    float t0 = glm::dot(gap, r) / squaredLength;
    float t1 = t0 + glm::dot(s, r) / squaredLength;
    if (t1 < t0) Swap(t0, t1);
    if (t0 > 1 || t1 < 0) return {};
    return p1start + r * ((std::max(t0, 0.f) + std::min(t1, 1.f)) / 2);
}

}  // namespace Orbkit::VectorHelper
