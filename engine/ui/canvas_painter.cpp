/*
 * Joins a graphic's transform with the state it inherits, and shades its colours to match.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/draw/material.h"
#include "engine/ui/graphic.h"

namespace Engine {

CanvasPainter::CanvasPainter(DrawList& target, const Graphic& graphic, const CanvasState& state,
                             float unitsPerPixel)
    : list(target),
      place(state.warp * graphic.Self().LocalToWorld()),
      restingScale(unitsPerPixel),
      alpha(state.alpha),
      isGrey(state.isGrey) {}

Color CanvasPainter::Shade(Color color) const {
    if (!isGrey) return color.WithAlpha(color.a * alpha);
    // The weights add up to 1, so white stays white, while pure green becomes a grey of 0.587.
    const float brightness = glm::dot(Vec3(color.ToVector()), Vec3(0.299f, 0.587f, 0.114f));
    return {brightness, brightness, brightness, color.a * alpha};
}

Paint CanvasPainter::Shade(Color color, const Material* material) const {
    // Static, so that its address stays valid after the call. A sprite's own material takes
    // precedence, and then only the colour turns grey.
    static const Material Grey = [] {
        Material grey;
        grey.shader = Shader::Locked;
        grey.color = {0.74f, 0.71f, 0.68f};
        return grey;
    }();
    return {Shade(color), isGrey && !material ? &Grey : material};
}

}  // namespace Engine
