#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Lines its children up. They keep their own sizes, but for the sides that the group controls.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

protected:
    explicit LinearLayoutGroup(Axis axis) : _axis(axis) {}

private:
    SizeRequest MeasureMembers(Axis axis) const override;
    void PlaceMembers(Axis axis) override;

    SizeRequest RequestOf(const RectTransform& member, Axis axis) const;
    float ScaleOf(const RectTransform& member, Axis axis) const;
    /// Gives a member a slot, which it fills if that side is controlled, and is centred in otherwise.
    void PlaceInSlot(size_t index, Axis axis, float start, float slot);
    void PlaceAlong();
    void PlaceAcross();

    Axis _axis;
    float _spacing = 0;
    Sides _controlled = Sides::None;  // the children get the size that they ask for
    Sides _expanded = Sides::None;    // the children share the spare room
    bool _countsScale = false;        // a scaled child takes more room, or less
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
