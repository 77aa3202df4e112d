/*
 * Narrows the inherited clip to its overlap with this rectangle, so nested clips can only shrink
 * it.
 */
#include "engine/ui/clip_rect.h"

#include "engine/content/type.h"

namespace Engine {

void ClipRect::Describe(Type<ClipRect>& type) {
    type.Requires<RectTransform>();
}

void ClipRect::Affect(CanvasState& state) const {
    if (!Self().FindRect()) return;
    const Rect own = GetRect().WorldRect();
    const Rect outer = state.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Keeps the result from turning inside out: 0 to 10 within 20 to 30 gives 20 to 20, which is
    // empty.
    state.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
}

}  // namespace Engine
