/*
 * Lays out interface rectangles from anchors, pivot, offset and size delta, and reads and writes
 * anchors in content. The setters store their value and call Place, which works out the object's
 * position and size from the parent's rectangle and passes a change of shape down the tree. Moves
 * made through the object come back as a change of _position, so both sides agree.
 */
#include "engine/scene/rect_transform.h"

#include "engine/content/type.h"

namespace Engine {

template <>
struct Codec<Anchors> {
    static void Read(const Source& source, Anchors& anchors) {
        static const std::pair<std::string_view, Vec4> Named[] = {
            {"center", {0.5, 0.5, 0.5, 0.5}}, {"fill", {0, 0, 1, 1}},         {"top", {0.5, 1, 0.5, 1}},
            {"fill-top", {0, 1, 1, 1}},       {"bottom", {0.5, 0, 0.5, 0}},   {"fill-bottom", {0, 0, 1, 0}},
            {"left", {0, 0.5, 0, 0.5}},       {"fill-left", {0, 0, 0, 1}},    {"right", {1, 0.5, 1, 0.5}},
            {"fill-right", {1, 0, 1, 1}},     {"top-left", {0, 1, 0, 1}},     {"top-right", {1, 1, 1, 1}},
            {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}}, {"fill-x", {0, 0.5, 1, 0.5}},
            {"fill-y", {0.5, 0, 0.5, 1}},
        };
        if (source.IsText()) {
            for (const auto& [name, edges] : Named) {
                if (name != source.Text()) continue;
                anchors = {{edges.x, edges.y}, {edges.z, edges.w}};
                return;
            }
            source.Fail("there is no anchor \"" + source.Text() + "\"");
        }
        // Two numbers put both anchor corners on one point, so the size then comes from the size
        // delta alone.
        if (source.Size() == 2) {
            const auto point = source.As<Vec2>();
            anchors = {point, point};
        } else {
            const auto edges = source.As<Vec4>();
            anchors = {{edges.x, edges.y}, {edges.z, edges.w}};
        }
    }

    // Four numbers are written whatever form was read: "top" becomes 0.5, 1, 0.5, 1.
    static void Write(const Sink& sink, const Anchors& anchors) { sink.Put(Vec4(anchors.min, anchors.max)); }
};

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Property("anchor", &RectTransform::GetAnchors, &RectTransform::SetAnchors);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("margins", &RectTransform::Margins, &RectTransform::SetMargins);
    type.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchors(Anchors anchors) {
    _anchors = anchors;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place();
}

Vec4 RectTransform::Margins() const {
    return {_position - _sizeDelta * _pivot, -_position - _sizeDelta * (1.f - _pivot)};
}

void RectTransform::SetMargins(Vec4 margins) {
    const Vec2 lower{margins.x, margins.y};
    const Vec2 upper{margins.z, margins.w};
    // The inverse of Margins. With left 20, right 10 and pivot 0.5, the size delta is -30 and the
    // position 20 - 15 = 5.
    _sizeDelta = -(lower + upper);
    _position = lower + _sizeDelta * _pivot;
    Place();
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = Self().LocalToWorld();
    // A scale of 0 leaves no inverse, so such an element contains no point.
    return std::isnormal(toWorld.Determinant()) && LocalRect().Contains(toWorld.Inverse().Point(worldPoint));
}

void RectTransform::Place() {
    Object& self = Self();
    const Rect outer = self._parent && self._parent->_rect ? self._parent->_rect->LocalRect() : Rect{};
    const Rect anchored{outer.At(_anchors.min), outer.At(_anchors.max)};
    // Written directly, because SetLocalPosition would add the change to the rectangle's _position
    // a second time. Depth is kept.
    self._position = Vec3(anchored.At(_pivot) + _position, self._position.z);
    self.MarkWorldStale();

    const Vec2 oldSize = std::exchange(_size, anchored.Size() + _sizeDelta);
    // Compares the whole rectangle and not just the size: a new pivot shifts its edges, which the
    // children are placed by. An unchanged rectangle ends the walk here.
    if (std::exchange(_placedRect, LocalRect()) == LocalRect()) return;
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (RectTransform* child = self.Child(i)._rect) child->Place();
    }
    // Raised after the children are placed, so handlers see them in their new layout. A change of
    // pivot alone raises nothing.
    if (_size != oldSize) OnResized.Raise(_size);
}

}  // namespace Engine
