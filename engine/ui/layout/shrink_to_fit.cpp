/*
 * Fits a child into its parent's rectangle by scaling the parent evenly, by the tighter of the two
 * sides.
 */
#include "engine/ui/layout/shrink_to_fit.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

void ShrinkToFit::Describe(Type<ShrinkToFit>& type) {
    type.Base<LayoutController>();
    type.Field("content", &ShrinkToFit::_content).Required();
}

void ShrinkToFit::Arrange(Axis axis) {
    if (axis != Axis::Vertical) return;  // both sides are settled by then
    // Content of 400 by 100 in 200 by 100 gives 0.5. The floor of 1 avoids division by zero.
    const Vec2 ratio = Self().GetRect().Size() / glm::max(_content->Size(), 1.f);
    const float scale = std::clamp(std::min(ratio.x, ratio.y), 0.f, 1.f);
    if (scale != Self().LocalScale().x) Self().SetLocalScale(scale);
}

}  // namespace Engine
