#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The part of its parent's rectangle that an element holds on to, in fractions of that rectangle.
/// In content: [x, y], [left, bottom, right, top], or a name: "center", "top", "bottom-left" and so on;
/// "fill"; or a strip such as "fill-top", "fill-left", "fill-x" (across the middle) and "fill-y".
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// The rectangle of an interface element, in logical pixels; "rect" in content. The object's origin is the
/// rectangle's pivot. Moving the object moves the rectangle, and the other way round; both are always up
/// to date, whether the object is active or not.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Anchors GetAnchors() const { return _anchors; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }

    /// How far inside its anchors the left, bottom, right and top edges lie.
    Vec4 Margins() const;
    void SetMargins(Vec4 margins);

    Rect LocalRect() const { return {-_size * _pivot, _size * (1.f - _pivot)}; }
    Rect WorldRect() const { return Self().LocalToWorld().Bounds(LocalRect()); }
    bool Contains(Vec2 worldPoint) const;

    Event<Vec2> OnResized;

private:
    friend class Object;

    /// Puts the object where the anchors say, and passes a change of shape on to the children.
    void Place();

    Anchors _anchors;
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    Rect _placedRect;  // as the children last saw it
};

}  // namespace Engine
