#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Engine {

/// Sorts objects for collider queries and cameras. It has no bearing on the drawing order.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, UI, Item, Box, Tool, Area, Backdrop, Overlay)

/// A set of layers. In content: a list of their names, or "all".
struct LayerMask {
    uint32_t bits = 1;  // Layer::Default

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<int>(layer)}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
