/*
 * Sizes and places the members of a row or column. Both measuring and placing go through
 * `RequestOf`, so the total that the group asks for matches the slots that it hands out. Along the
 * group's own axis the members share one room, so a slot depends on the totals of all; across it
 * each member is set against the full inner size by itself. Either way `PlaceInSlot` turns the
 * slot into a size and a position.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::_spacing);
    type.Field("control", &LinearLayoutGroup::_controlled);
    type.Field("expand", &LinearLayoutGroup::_expanded);
    type.Field("countScale", &LinearLayoutGroup::_countsScale);
}

SizeRequest LinearLayoutGroup::MeasureMembers(Axis axis) const {
    const auto join = [&](float a, float b) { return axis == _axis ? a + b : std::max(a, b); };
    // One gap fewer than there are members. Without the test for empty, the unsigned `size() - 1`
    // would wrap round to a huge number.
    const float gaps =
        axis == _axis && !Members().empty() ? _spacing * static_cast<float>(Members().size() - 1) : 0;
    SizeRequest total{gaps, gaps, 0};
    for (const RectTransform* member : Members()) {
        const SizeRequest request = RequestOf(*member, axis);
        total = {join(total.min, request.min), join(total.preferred, request.preferred),
                 join(total.flexible, request.flexible)};
    }
    return total;
}

void LinearLayoutGroup::PlaceMembers(Axis axis) {
    if (axis == _axis) {
        PlaceAlong();
    } else {
        PlaceAcross();
    }
}

SizeRequest LinearLayoutGroup::RequestOf(const RectTransform& member, Axis axis) const {
    const float own = Along(axis, member.Size());
    const SizeRequest request =
        Includes(_controlled, axis) ? Measure(member.Self(), axis) : SizeRequest{own, own};
    const float scale = ScaleOf(member, axis);
    // Flexible is a weight and not a length, so it isn't scaled. Expanding raises it to at least
    // 1, and keeps a larger one.
    return {request.min * scale, request.preferred * scale,
            std::max(request.flexible, Includes(_expanded, axis) ? 1.f : 0.f)};
}

float LinearLayoutGroup::ScaleOf(const RectTransform& member, Axis axis) const {
    return _countsScale ? Along(axis, member.Self().LocalScale()) : 1;
}

void LinearLayoutGroup::PlaceInSlot(size_t index, Axis axis, float start, float slot) {
    const RectTransform& member = *Members()[index];
    const float scale = ScaleOf(member, axis);
    // The size is set before scaling: a slot of 100 at scale 0.5 needs a size of 200. A scale of 0
    // can't be divided by, so the member then keeps its own size.
    const float size = Includes(_controlled, axis) && scale != 0 ? slot / scale : Along(axis, member.Size());
    PlaceMember(index, axis, start + (slot - size * scale) / 2, size, scale);
}

// Each gets its minimum; then all grow evenly towards what they prefer; the flexible share what is left.
void LinearLayoutGroup::PlaceAlong() {
    const SizeRequest total = MeasureMembers(_axis);
    const float room = InnerSize(_axis);
    const float slack = total.preferred - total.min;
    // With a minimum of 200, 400 preferred and a room of 300, this is 0.5. If even the minimum
    // doesn't fit it stays 0, and the members overflow.
    const float growth = slack > 0 ? std::clamp((room - total.min) / slack, 0.f, 1.f) : 0;
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;

    float start = StartOf(total.min + slack * growth + total.flexible * share, _axis);
    for (size_t i = 0; i < Members().size(); ++i) {
        const SizeRequest request = RequestOf(*Members()[i], _axis);
        const float slot = std::lerp(request.min, request.preferred, growth) + request.flexible * share;
        PlaceInSlot(i, _axis, start, slot);
        start += slot + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross() {
    const Axis axis = Across(_axis);
    const float room = InnerSize(axis);
    for (size_t i = 0; i < Members().size(); ++i) {
        const SizeRequest request = RequestOf(*Members()[i], axis);
        // In a room of 100, a preferred 150 is cut to 100, but a minimum of 120 stays 120 and
        // sticks out.
        const float slot =
            std::max(request.min, request.flexible > 0 ? room : std::min(room, request.preferred));
        PlaceInSlot(i, axis, StartOf(slot, axis), slot);
    }
}

}  // namespace Engine
