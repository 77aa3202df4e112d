/*
 * Resizes its own rectangle to the preferred size that Measure reports, one axis at a time, for
 * the sides chosen.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<LayoutController>();
    type.Field("fit", &ContentSizeFitter::_sides);
}

void ContentSizeFitter::Fit(Axis axis) {
    constexpr float Unnoticeable = 0.01f;  // pixels: rounding must not count as a resize, frame after frame
    if (!Includes(_sides, axis)) return;
    RectTransform& rect = Self().GetRect();
    // Measuring a height can read the current width, so the horizontal call has to come first.
    const float preferred = Measure(Self(), axis).preferred;
    if (std::abs(preferred - Along(axis, rect.Size())) > Unnoticeable) {
        rect.SetSize(With(axis, preferred, rect.Size()));
    }
}

}  // namespace Engine
