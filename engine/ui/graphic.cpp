/*
 * Decides whether a graphic can be seen and whether a point touches it. The first check relies on
 * a freshly gathered list of what the canvas draws, the second on the rectangle alone.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/ui/canvas.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Field("touchTarget", &Graphic::_isTouchTarget);
    type.Field("touchPadding", &Graphic::_touchPadding);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
    type.Requires<RectTransform>();
}

// An enclosing Canvas, through its root, takes precedence over a WorldCanvas. The contents are
// gathered anew on each call, so the cost grows with the canvas.
bool Graphic::IsShown() const {
    const Component* canvas = Self().FindInParents<WorldCanvas>();
    if (const Canvas* onScreen = Self().FindInParents<Canvas>()) canvas = &onScreen->Root();
    if (!canvas || !canvas->IsEnabled()) return false;
    CanvasContents contents;
    contents.Gather(canvas->Self(), CanvasContents::Space::World);

    const auto placed = std::ranges::find(contents.Entries(), this, &CanvasContents::Entry::graphic);
    if (placed == contents.Entries().end() || placed->state.alpha * Alpha() <= 0) return false;
    const std::optional<Rect>& clip = placed->state.clip;
    // A zero determinant means the object is scaled flat and covers no area.
    return Self().LocalToWorld().Determinant() != 0 && (!clip || clip->Overlaps(GetRect().WorldRect()));
}

// Padding widens every side: 10 turns a span of 0 to 100 into -10 to 110.
bool Graphic::IsHitAt(Vec2 local) const {
    const Rect rect = GetRect().LocalRect();
    return Rect{rect.min - _touchPadding, rect.max + _touchPadding}.Contains(local);
}

}  // namespace Engine
