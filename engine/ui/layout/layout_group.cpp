/*
 * Does the work common to layout groups: gathering the children, handling padding and alignment,
 * and writing only places that changed. Derived groups measure and place the gathered members;
 * both entry points gather afresh first, because the list holds plain pointers.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<LayoutController>();
    type.Field("padding", &LayoutGroup::_padding);
    type.Field("align", &LayoutGroup::_align);
}

SizeRequest LayoutGroup::Request(Axis axis) {
    GatherMembers();
    const SizeRequest members = MeasureMembers(axis);
    const float padding = TotalPadding(axis, _padding);
    return {members.min + padding, members.preferred + padding, members.flexible};
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(axis, Self().GetRect().Size()) - TotalPadding(axis, _padding);
}

// Spare room is split by the alignment, with y flipped because distances run from the top. Inner
// size 200, extent 100, alignment 0.5 and leading padding 10 give 10 + 50 = 60. Content that is
// too large gets a negative share and sticks out.
float LayoutGroup::StartOf(float extent, Axis axis) const {
    return LeadingPadding(axis, _padding) +
           (InnerSize(axis) - extent) * Along(axis, {_align.x, 1 - _align.y});
}

void LayoutGroup::PlaceMember(size_t index, Axis axis, float start, float size, float scale) {
    RectTransform& member = *_members[index];
    std::vector<Place>& places = _places[static_cast<size_t>(axis)];
    places.resize(_members.size());
    const Place place{member.GetHandle(), start, size, scale};
    // The handle is part of the comparison, so a different child at the same index is placed even
    // if the numbers match.
    if (std::exchange(places[index], place) == place) return;

    member.SetSize(With(axis, size, member.Size()));
    PlaceEdge(member, axis, start, scale);
}

void LayoutGroup::Arrange(Axis axis) {
    GatherMembers();
    PlaceMembers(axis);
}

void LayoutGroup::Invalidate() {
    for (auto& places : _places) places.clear();
}

void LayoutGroup::GatherMembers() {
    _members.clear();
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const Object& child = Self().Child(i);
        // Inactive and doomed children, and those without a rectangle, take up no cell or gap.
        if (!child.IsActive() || !child.FindRect() || child.IsDoomed()) continue;
        const auto* element = child.Find<LayoutElement>();
        if (!element || !element->IsIgnored()) _members.push_back(child.FindRect());
    }
}

}  // namespace Engine
