#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/canvas_element.h"

namespace Engine {

class Graphic;

/// What a graphic draws with: the list, and the place and the look that it has inherited.
struct CanvasPainter {
    /// `unitsPerPixel` is the scale of an object at rest, in the list's view.
    CanvasPainter(DrawList& target, const Graphic& graphic, const CanvasState& state, float unitsPerPixel);

    /// A colour as it shows: faded with its groups, and grey on a control that is switched off.
    Color Shade(Color color) const;
    /// The same for a sprite.
    Paint Shade(Color color, const Material* material) const;

    DrawList& list;
    Affine place;
    float restingScale;
    float alpha;
    bool isGrey;
};

}  // namespace Engine
