#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"

namespace Engine {

/// Lists and layouts run in reading order: left to right, and top to bottom.
BOOST_DEFINE_ENUM_CLASS(Axis, Horizontal, Vertical)

/// The sides of a rectangle that something applies to.
BOOST_DEFINE_ENUM_CLASS(Sides, None, Width, Height, Both)

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

constexpr bool Includes(Sides sides, Axis axis) {
    return sides == Sides::Both || sides == (axis == Axis::Horizontal ? Sides::Width : Sides::Height);
}

inline float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The vector with one of its components replaced.
inline Vec2 With(Axis axis, float value, Vec2 vector) {
    return axis == Axis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

/// Of a padding [left, bottom, right, top], the part before the content and the whole.
inline float LeadingPadding(Axis axis, Vec4 padding) {
    return axis == Axis::Horizontal ? padding.x : padding.w;
}

inline float TotalPadding(Axis axis, Vec4 padding) {
    return axis == Axis::Horizontal ? padding.x + padding.z : padding.y + padding.w;
}

}  // namespace Engine
