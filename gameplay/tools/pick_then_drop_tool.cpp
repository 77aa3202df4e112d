/*
 * Carries one item at a time from its group to a box of the same group. `Act` looks for an item to
 * pick while `_currentItem` is empty, and for a box while it is set, so a frame brings at most one
 * pick or one drop. Subclasses supply the groups, the boxes and the drop event. Each drop marks
 * its item handled, which the base class counts against the total taken at creation.
 */
#include "gameplay/tools/pick_then_drop_tool.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void PickThenDropTool::Group::Describe(Type<Group>& type) {
    type.Field("Items", &Group::Items).Required();
    type.Field("DropLocalPositions", &Group::DropLocalPositions);
    type.Field("IsOverrideDropSoringOrder", &Group::IsOverrideDropSoringOrder);
    type.Field("DropSortingOrder", &Group::DropSortingOrder);
    type.Field("MustPickInOrder", &Group::MustPickInOrder);
}

// Items and positions are paired by index. With three items and two positions, the third lands at
// the box's origin, as does an item that is no longer listed.
Vec3 PickThenDropTool::Group::PlaceOf(Object& item) const {
    for (size_t i = 0; i < std::min(Items.size(), DropLocalPositions.size()); ++i) {
        if (Items[i].Get() == &item) return DropLocalPositions[i];
    }
    return Vec3(0);
}

void PickThenDropTool::Describe(Type<PickThenDropTool>& type) {
    type.Base<DragTool>();
    type.Field("_pickSfx", &PickThenDropTool::_pickSfx);
    type.Field("_dropSfx", &PickThenDropTool::_dropSfx);
    type.Field("_moveDuration", &PickThenDropTool::_moveDuration);
    type.Field("_checkRadius", &PickThenDropTool::_checkRadius).Positive();
    type.Field("_paintPoint", &PickThenDropTool::_paintPoint);
    type.Field("_canActiveEffect", &PickThenDropTool::_canActiveEffect);
    type.Field("_canPick", &PickThenDropTool::_canPick);
    type.Field("_canDrop", &PickThenDropTool::_canDrop);
    type.Field("_changeItemSortingOrder", &PickThenDropTool::_changeItemSortingOrder);
    type.Field("_itemSortingOrder", &PickThenDropTool::_itemSortingOrder);
    type.Field("_hideItemAfterDrop", &PickThenDropTool::_hideItemAfterDrop);
    type.Rule("_datas", "lists an item twice",
              [](const PickThenDropTool& tool) { return AreDistinct(tool.AllItems()); });

    type.Operation("SetCanActiveEffect", &PickThenDropTool::SetCanActiveEffect);
    type.Operation("SetCanPick", &PickThenDropTool::SetCanPick);
    type.Operation("SetCanDrop", &PickThenDropTool::SetCanDrop);
}

void PickThenDropTool::OnCreate() {
    StartOver(AllItems().size());
}

PickThenDropTool::ItemList PickThenDropTool::AllItems() const {
    ItemList all;
    for (size_t group = 0; group < GroupCount(); ++group) {
        std::ranges::copy(GroupAt(group).Items, std::back_inserter(all));
    }
    return all;
}

// Takes the first match in list order, not the nearest.
PickThenDropTool::Choice PickThenDropTool::ItemWithin(float radius) const {
    for (size_t group = 0; group < GroupCount(); ++group) {
        for (const Ref<Object>& item : GroupAt(group).Items) {
            // Passed over before the test of the order, so a handled, hidden or destroyed item
            // doesn't block those behind it.
            if (!item || IsHandled(*item) || !IsPickable(*item)) continue;
            if (IsWithinReach(*item, radius)) return {item.Get(), group};
            // The next item in order is out of reach, so the rest of this group must wait. Other
            // groups are still searched.
            if (GroupAt(group).MustPickInOrder) break;
        }
    }
    return {};
}

Object* PickThenDropTool::BoxWithin(float radius) const {
    if (!_currentItem) return nullptr;
    for (const Ref<Object>& box : BoxesOf(_currentGroup)) {
        if (box && IsWithinReach(*box, radius)) return box.Get();
    }
    return nullptr;
}

Sorted* PickThenDropTool::SortedOf(const Object& item) const {
    return item.Find<SpriteRenderer>();
}

void PickThenDropTool::Act() {
    if (_currentItem) {
        // While dropping is barred the item stays in hand, and nothing else is picked.
        if (Object* box = _canDrop ? BoxWithin(_checkRadius) : nullptr) Drop(*_currentItem, *box);
    } else if (_canPick) {
        if (const auto [item, group] = ItemWithin(_checkRadius); item) Pick(*item, group);
    }
}

void PickThenDropTool::Pick(Object& item, size_t group) {
    _currentItem = item;
    _currentGroup = group;
    // Parented before the move, so that local zero is the focus point and the item follows the
    // tool during its flight.
    item.SetParent(&GetFocusParent());
    _pickMove = Tweens::LocalMove(item, Vec3(0), _moveDuration);
    // Timed apart from the move, which a quick drop cuts short.
    Sequence(*this).Wait(_moveDuration).OnComplete(*this, [this] {
        OnPickItemAfterAnimation.Raise(CurrentItem());
    });
    if (Sorted* sorted = _changeItemSortingOrder ? SortedOf(item) : nullptr)
        sorted->SetSortingOrder(_itemSortingOrder);
    if (_pickSfx) _pickSfx->PlaySFX();

    OnPickItem.Raise(item);
    // Counts picks, not drops: with five items this is raised as the fifth is picked, before it
    // reaches a box.
    if (++_itemPickCount == TotalCount()) OnPickAllItem.Raise();
}

void PickThenDropTool::Drop(Object& item, Object& box) {
    const Group& group = GroupAt(_currentGroup);
    const Vec3 place = group.PlaceOf(item);
    // Copied into the callback below, since the groups may have changed by the time the move ends.
    const auto order = group.IsOverrideDropSoringOrder ? std::optional(group.DropSortingOrder) : std::nullopt;

    if (_hideItemAfterDrop) item.SetActive(false);
    _currentItem = nullptr;
    // A pick still in flight would otherwise go on pulling the item towards local zero, now in the
    // box's space, against the move that starts below.
    _pickMove.Kill();
    item.SetParent(&box);
    Tweens::LocalMove(item, place, _moveDuration).OnComplete(*this, [this, &item, order] {
        OnDropItemAfterAnimation.Raise(item);
        // The order changes only on landing, so the item keeps the one it was carried with during
        // the flight.
        if (auto* sprite = item.Find<SpriteRenderer>(); sprite && order) sprite->SetSortingOrder(*order);
    });
    // Handled as soon as it is let go, so that it can't be picked again on its way, and listeners
    // to the drop already find it counted.
    MarkHandled(item);
    if (_dropSfx) _dropSfx->PlaySFX();
    RaiseDrop(item, box);
}

}  // namespace Qelta::Template::Organization
