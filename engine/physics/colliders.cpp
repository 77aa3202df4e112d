/*
 * Turns sizes, radii and paths into the outlines and radius of a `Shape`, in local units. `Build`
 * runs when `WorldShape` is next asked for after a setter has marked the shape stale. Boxes and
 * polygons that were given no measures take them from the object's `SpriteRenderer` in `OnCreate`.
 */
#include "engine/physics/colliders.h"

#include <array>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/silhouette.h"

namespace Engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    type.Rule("size", "is needed where there is no SpriteRenderer", [](const BoxCollider& self) {
        return self._size != Vec2(0) || self.Self().Find<SpriteRenderer>();
    });
}

void BoxCollider::OnCreate() {
    const auto* renderer = Self().Find<SpriteRenderer>();
    // A size counts as given if either side differs from zero.
    if (_size != Vec2(0) || !renderer) return;
    SetSize(renderer->LocalBounds().Size());
    // Added to the given offset, so the box still covers a sprite that isn't centred on the
    // object's origin.
    SetOffset(Offset() + renderer->LocalBounds().Center());
}

void BoxCollider::Build(Shape& shape) const {
    const Vec2 half = _size / 2.f;
    shape.AddOutline(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, Offset());
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius).Positive();
}

void CircleCollider::Build(Shape& shape) const {
    // A single point makes an edge of no length, which the radius grows into a disc.
    shape.AddOutline(std::array{Offset()});
    shape.Grow(_radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &CapsuleCollider::Size, &CapsuleCollider::SetSize);
    type.Rule("size", "must be above zero",
              [](const CapsuleCollider& self) { return self._size.x > 0 && self._size.y > 0; });
}

void CapsuleCollider::Build(Shape& shape) const {
    const float radius = glm::min(_size.x, _size.y) / 2;
    // Each half circle takes up one radius of the length. A size of (0.5, 1) gives a radius of
    // 0.25 and an `end` of (0, 0.25), so the full height is 2 * (0.25 + 0.25) = 1. With equal
    // sides `end` is zero, which leaves a circle.
    const Vec2 end = _size / 2.f - radius;
    shape.AddOutline(std::array{-end, end}, Offset());
    shape.Grow(radius);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Property("paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
    type.Rule("paths", "are needed where there is no SpriteRenderer", [](const PolygonCollider& self) {
        return !self._paths.empty() || self.Self().Find<SpriteRenderer>();
    });
}

void PolygonCollider::OnCreate() {
    if (_paths.empty()) TraceSprite();
}

void PolygonCollider::TraceSprite() {
    constexpr uint8_t SolidAlpha = 64;  // above a contact shadow, below glass

    const auto* renderer = Self().Find<SpriteRenderer>();
    // Without a sprite the old paths are dropped too, and the collider touches nothing.
    if (!renderer || !renderer->GetSprite()) return SetPaths({});

    const Picture& picture = renderer->GetSprite()->Pixels();
    const PixelSize size = picture.Size();
    PathList paths = TraceSilhouette(size.x, size.y, [&](int x, int y) {
        // Flips are applied while reading: in a picture 10 wide, column 0 reads column 9.
        // Mirroring the finished points instead would reverse the direction of the outlines.
        return picture.At(renderer->FlipX() ? size.x - 1 - x : x, renderer->FlipY() ? size.y - 1 - y : y).a >=
               SolidAlpha;
    });

    const Rect bounds = renderer->LocalBounds();
    for (auto& path : paths) {
        // Points are pixel corners, from 0 to the size, so the division gives a fraction of the
        // bounds: 16 of 64 pixels is a quarter of the way across.
        for (Vec2& point : path) point = bounds.At(point / Vec2(size));
    }
    SetPaths(std::move(paths));
}

void PolygonCollider::Build(Shape& shape) const {
    // Paths share one winding count, so a path inside another cuts a hole if it runs the opposite
    // way.
    for (const auto& path : _paths) shape.AddOutline(path, Offset());
}

}  // namespace Engine
