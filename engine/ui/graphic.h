#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

struct CanvasPainter;

/// Whatever a canvas draws in a rectangle, and whatever can catch a touch.
class Graphic : public CanvasElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A touch target catches touches, however transparent it is.
    bool IsTouchTarget() const { return _isTouchTarget; }
    void SetTouchTarget(bool isTouchTarget) { _isTouchTarget = isTouchTarget; }

    /// Some of it can be seen, unless something covers it.
    bool IsShown() const;

    /// The size that shows all of it unscaled: the width first, then the height for a given width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Whether a point in the object's own space touches it.
    virtual bool IsHitAt(Vec2 local) const;
    virtual void Paint(const CanvasPainter&) const {}

protected:
    explicit Graphic(bool isTouchTarget = true, Color color = {})
        : _color(color), _isTouchTarget(isTouchTarget) {}

private:
    Color _color;
    bool _isTouchTarget;
    float _touchPadding = 0;  // logical pixels around the rectangle
};

/// Catches touches and shows nothing.
class TouchArea final : public Graphic {};

}  // namespace Engine
