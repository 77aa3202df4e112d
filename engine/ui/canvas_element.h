#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

class Image;

/// What an interface object inherits from those above it.
struct CanvasState {
    float alpha = 1;
    Affine warp;  ///< moves the picture after the object's own transform; touches don't follow it
    std::optional<Rect> clip;
    const Image* mask = nullptr;
    int order = 0;  ///< within the root canvas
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
