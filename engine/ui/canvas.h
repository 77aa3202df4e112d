#pragma once

#include "engine/draw/drawable.h"
#include "engine/ui/canvas_contents.h"

namespace Engine {

/// Shows the graphics on and below its object over the world, in tree order, and lets them be touched.
///
/// A root canvas fills the logical screen, so below it a world position is a screen position. A nested one
/// is drawn in its place in the tree; an order other than 0 puts it before or behind the rest of its root,
/// and frees it from the clipping above it. Disabling a canvas hides all below it.
class Canvas final : public Overlay {
public:
    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;
    RectTransform& GetRect() const { return Self().GetRect(); }

    /// The front-most graphic of a root canvas that takes a touch at a point of the screen.
    const Graphic* Raycast(Vec2 point) const;
    void Draw(DrawList& list) const override;

private:
    void OnCreate() override;
    void FillScreenIfRoot() const;

    mutable CanvasContents _contents;
};

/// Shows the graphics on and below its object in the world, at one place in the sorting order. They are
/// still measured in pixels, so the object wants a scale of 0.01. They take no touches.
class WorldCanvas final : public Drawable {
public:
    void Draw(DrawList& list) const override;

private:
    mutable CanvasContents _contents;
};

}  // namespace Engine
