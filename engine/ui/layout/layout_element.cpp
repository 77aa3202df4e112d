/*
 * Replaces parts of a size request with the object's own numbers, separately for each axis.
 */
#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignore", &LayoutElement::_isIgnored);
    type.Field("min", &LayoutElement::_min);
    type.Field("preferred", &LayoutElement::_preferred);
    type.Field("flexible", &LayoutElement::_flexible);
}

SizeRequest LayoutElement::Amend(SizeRequest request, Axis axis) const {
    // Zero is a real override; only negative values let the request through.
    const auto pick = [axis](Vec2 own, float asked) {
        return Along(axis, own) < 0 ? asked : Along(axis, own);
    };
    const float min = pick(_min, request.min);
    // Preferred never falls below min: a min of 50 raises a preferred 30 to 50.
    return {min, std::max(min, pick(_preferred, request.preferred)), pick(_flexible, request.flexible)};
}

}  // namespace Engine
