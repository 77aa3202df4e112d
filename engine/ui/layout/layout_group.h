#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Places its active children. A child is touched only when its place changes, so a tween may move it
/// about in between.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// The room that the children and the padding take.
    SizeRequest Request(Axis axis);

protected:
    /// Where a child lies along one axis, from the group's left or top edge.
    struct Place {
        Handle child;
        float start = 0;
        float size = 0;
        float scale = 1;

        bool operator==(const Place&) const = default;
    };

    /// The children that take part, in order.
    const std::vector<RectTransform*>& Members() const { return _members; }
    /// The group's size less its padding.
    float InnerSize(Axis axis) const;
    /// Where content of that extent begins, given the padding and the alignment.
    float StartOf(float extent, Axis axis) const;
    void PlaceMember(size_t index, Axis axis, float start, float size, float scale = 1);

private:
    /// Without the padding.
    virtual SizeRequest MeasureMembers(Axis axis) const = 0;
    virtual void PlaceMembers(Axis axis) = 0;

    void Arrange(Axis axis) final;
    void Invalidate() final;
    void GatherMembers();

    Vec4 _padding{0};   // left, bottom, right, top
    Vec2 _align{0.5f};  // like a pivot: [0, 1] is the top left
    std::vector<RectTransform*> _members;
    std::array<std::vector<Place>, 2> _places;  // as last given, for each axis
};

}  // namespace Engine
