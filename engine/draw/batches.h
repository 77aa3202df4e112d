#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/picture.h"

namespace Engine {

struct Material;

enum class MaskSide : uint8_t { Inside, Outside };

struct Vertex {
    Vec2 position;  ///< in pixels of the picture
    Vec2 uv;
    Pixel color;
};

/// Quads that the driver draws in one call.
struct Batch {
    struct State {
        unsigned texture = 0;
        PixelRect clip;
        int maskDepth = 0;  ///< how many masks apply; the innermost holds the effect of all
        MaskSide maskSide = MaskSide::Inside;
        bool drawsMask = false;  ///< the quads shape the next deeper mask

        const Material* material = nullptr;
        Rect spriteUv;  ///< for a shader that works on one sprite at a time, else empty
        Vec2 outlineUv{0};

        bool operator==(const State&) const = default;
    };

    State state;
    /// Each quad shows its texels one to a pixel, upright, or is of one colour, so that the nearest texel
    /// shows what blending the four around would, at a quarter of the software driver's cost.
    bool isPixelExact = true;
    bool beginsMask = false;
    int firstQuad = 0;
    int quadCount = 0;
};

/// A picture as it goes to the driver.
struct Batches {
    PixelSize size{0};
    std::vector<Vertex> vertices;  ///< four a quad
    std::vector<Batch> list;
};

}  // namespace Engine
