#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// What an interface object inherits from those above it.
struct CanvasState {
    Color tint;
    Affine warp;  ///< moves the picture after the object's own transform; touches don't follow it
    std::optional<Rect> clip;
    bool isGrey = false;
    bool takesTouches = true;
};

/// A component that a canvas meets as it walks its objects, to draw them or to find the touched one.
class CanvasElement : public Component {
public:
    RectTransform& GetRect() const { return Self().GetRect(); }

    /// Changes the state for this object and all below it.
    virtual void Affect(CanvasState&) const {}
};

}  // namespace Engine
