#pragma once

#include <optional>
#include <utility>

#include <glm/fwd.hpp>

#include "engine/core/math.h"
#include "engine/world/random.h"

/// Angles are degrees, counter-clockwise.
namespace Orbkit::VectorHelper {

using Engine::Vec2;
using Engine::Vec3;
template <glm::length_t N>
using Vector = glm::vec<N, float>;

/// Halves go to the even number.
template <glm::length_t N>
Vector<N> RoundVector(Vector<N> v) {
    for (int i = 0; i < N; ++i) v[i] = std::nearbyint(v[i]);
    return v;
}

template <glm::length_t N>
Vector<N> ClampVector(Vector<N> v, Vector<N> minimum, Vector<N> maximum) {
    for (int i = 0; i < N; ++i) v[i] = v[i] < minimum[i] ? minimum[i] : glm::min(v[i], maximum[i]);
    return v;
}

/// The bounds are included.
template <glm::length_t N>
Vector<N> RandomVector(Vector<N> minimum, Vector<N> maximum) {
    Vector<N> v{};
    for (int i = 0; i < N; ++i) v[i] = Engine::Random().Range(minimum[i], maximum[i]);
    return v;
}

/// A direction that has no negative component.
Vec2 GetRandomDirVector2();
Vec3 GetRandomDirVector3();

/// In the x-y plane; the result's z is 0.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
/// Turns about z, then x, then y.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, const glm::quat& rotation);
Vec2 RotateVector2(Vec2 v, float angle);

inline float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline bool Approximately(float a, float b, float tolerance = 1e-5f) {
    return std::abs(a - b) <= tolerance;
}

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// Where two segments meet; the middle of the overlap if they lie on one line.
std::optional<Vec2> IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end);

}  // namespace Orbkit::VectorHelper
