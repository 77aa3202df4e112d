#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

/// Nothing on or below this object shows, or can be touched, outside the upright bounds of its rectangle.
class ClipRect final : public CanvasElement {
public:
    static void Describe(Type<ClipRect>& type);

    void Affect(CanvasState& state) const override;
};

}  // namespace Engine
