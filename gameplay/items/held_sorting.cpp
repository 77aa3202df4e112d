/*
 * Raises an item's drawing order at the pick-up and gives it back on an event that depends on how
 * the item comes to rest. ItemDrag supplies the pick-up, drop and homecoming events, and the box
 * controller those for landing in or outside a box.
 */
#include "gameplay/items/held_sorting.h"

#include "engine/draw/sprite_renderer.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void DragToChangeSortingOrder::Describe(Type<DragToChangeSortingOrder>& type) {
    type.Field("_sortingOrder", &DragToChangeSortingOrder::_sortingOrder);
    type.Requires<ItemDrag>();
    type.Requires<Sorted>();
}

void DragToChangeSortingOrder::OnCreate() {
    _itemDrag = Sibling<ItemDrag>();
    _sorted = Self().Find<SortingGroup>();
    if (!_sorted) _sorted = Sibling<SpriteRenderer>();
}

void DragToChangeSortingOrder::OnEnable() {
    _itemDrag->OnBeginDrag.WhileEnabled(*this, &DragToChangeSortingOrder::Lift);

    auto* boxItem = Self().Find<ItemDragIntoBoxController>();
    // The choice is made once for each enabling, so a later change of these settings counts only
    // from the next one. An item that flies home stays lifted until it arrives; one that can go
    // into a box without flying home reverts only when dropped outside it.
    if (_itemDrag->CanBackPositionWhenDrop() ||
        (boxItem && boxItem->CanBackPositionWhenDropOutsideTheBox())) {
        _itemDrag->OnBackToInitialPositionComplete.WhileEnabled(*this, &DragToChangeSortingOrder::Revert);
    } else if (boxItem) {
        boxItem->OnDropOutsideTheBox.WhileEnabled(*this, &DragToChangeSortingOrder::Revert);
    } else {
        _itemDrag->OnDrop.WhileEnabled(*this, &DragToChangeSortingOrder::Revert);
    }
}

void DragToChangeSortingOrder::Lift() {
    // An item grabbed again before its revert still has the lifted order. Saving that would lose
    // the real one: with 3 saved and 1000 shown, 3 must stay.
    if (_sorted->SortingOrder() == _sortingOrder) return;
    _oldSortingOrder = _sorted->SortingOrder();
    _sorted->SetSortingOrder(_sortingOrder);
}

void DragToChangeSortingOrder::Revert() {
    // An item that is in the hand again keeps its lifted order, even if the event of an earlier
    // release arrives now.
    if (!_itemDrag->IsDragging()) _sorted->SetSortingOrder(_oldSortingOrder);
}

void ItemDisableSortingGroupWhenDropped::Describe(Type<ItemDisableSortingGroupWhenDropped>& type) {
    type.Requires<ItemDragIntoBoxController>();
    type.Requires<SortingGroup>();
}

void ItemDisableSortingGroupWhenDropped::OnEnable() {
    auto& item = Sibling<ItemDragIntoBoxController>();
    item.OnBeginDrag.WhileEnabled(*this, [this] { Sibling<SortingGroup>().SetEnabled(true); });
    // A drop outside the box leaves the group on, as the pick-up set it.
    item.OnDropInsideTheBox.WhileEnabled(*this, [this] { Sibling<SortingGroup>().SetEnabled(false); });
}

}  // namespace Qelta::Template::Organization
