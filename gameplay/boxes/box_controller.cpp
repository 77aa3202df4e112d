/*
 * Tracks the items registered with a box, reacts to their drops and answers which sorting order an
 * item gets inside. Registering an item subscribes to its drop events; a drop into this box then
 * updates the open state and the drag locks before the box raises its own events. With ordered
 * dropping on, the stack list decides both what may go in next and what is covered.
 */
#include "gameplay/boxes/box_controller.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {
namespace {

// Placeholder that the FindAndCopy operations write into new table rows; the lookup does not treat
// it specially and returns it like any other order.
constexpr int OrderYetToBeChosen = -1;

bool IsInAnyBox(const Ref<ItemDragIntoBoxController>& item) {
    return item && item->IsInsideBox();
}

}  // namespace

void BoxController::BoxSortingOrderByPosition::Describe(Type<BoxSortingOrderByPosition>& type) {
    type.Field("Position", &BoxSortingOrderByPosition::Position);
    type.Field("SortingOrder", &BoxSortingOrderByPosition::SortingOrder);
}

void BoxController::BoxSortingOrderByItem::Describe(Type<BoxSortingOrderByItem>& type) {
    type.Field("item", &BoxSortingOrderByItem::item).Required();
    type.Field("SortingOrder", &BoxSortingOrderByItem::SortingOrder);
}

void BoxController::SortingOrderRelative::Describe(Type<SortingOrderRelative>& type) {
    type.Field("RelativeItem", &SortingOrderRelative::RelativeItem);
    type.Field("SortingOrder", &SortingOrderRelative::SortingOrder);
}

void BoxController::Describe(Type<BoxController>& type) {
    type.Field("_isCloseAfterItemDropped", &BoxController::_isCloseAfterItemDropped);
    type.Field("_isOpen", &BoxController::_isOpen);
    type.Field("_sortingOrderType", &BoxController::_sortingOrderType);
    type.Field("_sortingOrderOfItemInBox", &BoxController::_sortingOrderOfItemInBox);
    type.Field("_sortingOrderRelative", &BoxController::_sortingOrderRelative);
    type.Field("_sortingOrderOfItemByPositions", &BoxController::_sortingOrderOfItemByPositions);
    type.Field("_sortingOrderOfItems", &BoxController::_sortingOrderOfItems);
    type.Field("_enableOrderDropIntoBox", &BoxController::_enableOrderDropIntoBox);
    type.Field("_stackOrderItemsInBox", &BoxController::_stackOrderItemsInBox);
    // Checked only for the Relative type, because GetSortingOrderOfItemInBox then uses the object
    // and its renderer without testing for them.
    type.Rule("_sortingOrderRelative", "must name an object with a SpriteRenderer",
              [](const BoxController& box) {
                  const Ref<Object>& other = box._sortingOrderRelative.RelativeItem;
                  return box._sortingOrderType != SortingOrderType::Relative ||
                         (other && other->Find<SpriteRenderer>());
              });

    type.Operation("SetIsOpen", &BoxController::SetIsOpen);
    type.Operation("FindAndCopyAllSortingOrderOfItemByPosition",
                   &BoxController::FindAndCopyAllSortingOrderOfItemByPosition);
    type.Operation("FindAndCopyAllSortingOrderOfSpriteRenderer",
                   &BoxController::FindAndCopyAllSortingOrderOfSpriteRenderer);
    type.Operation("FindAndCopyAllSortingOrderOfItem", &BoxController::FindAndCopyAllSortingOrderOfItem);
}

void BoxController::InitItems(ItemList items) {
    _itemsDragIntoBox = std::move(items);
    for (const auto& item : _itemsDragIntoBox) {
        if (!item) continue;
        ListenTo(*item);
        if (!_enableOrderDropIntoBox) continue;
        // An item may go in only once the one directly beneath it lies in some box. The bottom
        // item and items outside the stack have nothing below them and are let through.
        item->HookCanDropIntoBox.Add(*this, [this](const ItemDragIntoBoxController& dropped, Vec3) {
            const ItemDragIntoBoxController* below = ItemBelow(dropped);
            return !below || below->IsInsideBox();
        });
    }
    // A task, since a box that a later step shows is still inactive.
    if (_enableOrderDropIntoBox) RunTask(CRDelayFrameAction(1, [this] { LockCoveredItems(); }));
}

void BoxController::AddNewItem(ItemDragIntoBoxController& item) {
    ListenTo(item);
    _itemsDragIntoBox.emplace_back(item);
}

void BoxController::RemoveItem(ItemDragIntoBoxController& item) {
    if (std::erase(_itemsDragIntoBox, Ref(item)) == 0) return;
    item.OnDropInsideTheBox.Remove(*this);
    item.OnDropOutsideTheBox.Remove(*this);
}

void BoxController::ListenTo(ItemDragIntoBoxController& item) {
    item.OnDropInsideTheBox.Add(*this, &BoxController::NoteDropInside);
    // An item dropped outside no longer covers the one beneath it, which may be dragged again.
    item.OnDropOutsideTheBox.Add(
        *this, [this](const ItemDragIntoBoxController& dropped) { SetCanDragItemBelow(dropped, true); });
}

void BoxController::NoteDropInside(ItemDragIntoBoxController& item, const BoxController& box) {
    if (&box != this) return;
    // Written before the events are raised, so their listeners already see the box as closed.
    if (_isCloseAfterItemDropped) _isOpen = false;
    SetCanDragItemBelow(item, false);
    OnItemDropIntoSelf.Raise(item);
    if (IsAllItemInBox()) OnAllItemsDropIntoSelf.Raise();
}

void BoxController::SetCanDragItemBelow(const ItemDragIntoBoxController& item, bool canDrag) {
    if (ItemDragIntoBoxController* below = ItemBelow(item)) below->SetCanDrag(canDrag);
}

// The stack lists the bottom first, so the item below is the previous entry: of A, B, C it gives B
// for C, and null for A.
ItemDragIntoBoxController* BoxController::ItemBelow(const ItemDragIntoBoxController& item) const {
    if (!_enableOrderDropIntoBox) return nullptr;
    const ItemList& stack = _stackOrderItemsInBox;
    const auto found = std::ranges::find(stack, &item, &ItemList::value_type::Get);
    return found == stack.begin() || found == stack.end() ? nullptr : std::prev(found)->Get();
}

// Sets up the locks for items that already lie in a box. Going from the bottom up, each one found
// locks the one found before it: if only A and C of A, B, C are in, A is locked and C stays free.
void BoxController::LockCoveredItems() {
    ItemDragIntoBoxController* topmost = nullptr;
    for (const auto& item : _stackOrderItemsInBox) {
        if (!IsInAnyBox(item)) continue;
        if (topmost) topmost->SetCanDrag(false);
        topmost = item.Get();
    }
}

void BoxController::SetIsOpen(bool isOpen) {
    // The exchange yields the old state, so setting the same value again raises nothing, and
    // listeners already read the new state.
    if (std::exchange(_isOpen, isOpen) != isOpen) (isOpen ? OnOpened : OnClosed).Raise();
}

bool BoxController::IsAllItemInBox() const {
    return std::ranges::all_of(_itemsDragIntoBox,
                               [](const auto& item) { return !item || item->IsInsideBox(); });
}

bool BoxController::HasItemInside() const {
    return std::ranges::any_of(_itemsDragIntoBox, [this](const auto& item) { return Holds(item); });
}

// Null if no item held by this box rests there; of several at one point, the earliest registered
// is returned.
ItemDragIntoBoxController* BoxController::GetItemInsideBoxInPosition(Vec3 position) const {
    for (const auto& item : _itemsDragIntoBox) {
        if (Holds(item) && SamePoint(item->PositionInBox(), position)) return item.Get();
    }
    return nullptr;
}

bool BoxController::Holds(const Ref<ItemDragIntoBoxController>& item) const {
    return IsInAnyBox(item) && item->LastBox() == this;
}

int BoxController::GetSortingOrderOfItemInBox(const Object& item, std::optional<Vec3> position) const {
    // Const and Relative answer at once, while the table types break out to the fallback below
    // when no row matches. For Relative, a sprite at order 5 and an offset of 2 give 7.
    switch (_sortingOrderType) {
        case SortingOrderType::Const: return _sortingOrderOfItemInBox;
        case SortingOrderType::Relative:
            return _sortingOrderRelative.RelativeItem->Get<SpriteRenderer>().SortingOrder() +
                   _sortingOrderRelative.SortingOrder;
        case SortingOrderType::Positions:
            for (const auto& entry : _sortingOrderOfItemByPositions) {
                // Without a position no row can match; otherwise the first match wins.
                if (position && SamePoint(entry.Position, *position)) return entry.SortingOrder;
            }
            break;
        case SortingOrderType::Items:
            for (const auto& entry : _sortingOrderOfItems) {
                if (entry.item.Get() == &item) return entry.SortingOrder;
            }
            break;
    }
    const auto* sorted = item.Find<ISortingOrder>();
    // An item without an ISortingOrder gets the box's constant, whichever table type is chosen.
    return sorted ? sorted->GetSortingOder() : _sortingOrderOfItemInBox;
}

// Takes the places from the first item found whose main box is this one, with a row for each. If
// there is no such item, the old table is kept.
void BoxController::FindAndCopyAllSortingOrderOfItemByPosition() {
    const auto items = FindItemsWithThisMainBox();
    if (items.empty()) return;
    _sortingOrderOfItemByPositions.clear();
    for (const Vec3 place : items.front()->PossiblePositionsInBox()) {
        _sortingOrderOfItemByPositions.push_back({place, OrderYetToBeChosen});
    }
}

void BoxController::FindAndCopyAllSortingOrderOfSpriteRenderer() {
    _sortingOrderOfItemInBox = Sibling<SpriteRenderer>().SortingOrder();
}

// Unlike the position table, this one is emptied even when no item is found.
void BoxController::FindAndCopyAllSortingOrderOfItem() {
    _sortingOrderOfItems.clear();
    for (const auto* item : FindItemsWithThisMainBox()) {
        _sortingOrderOfItems.push_back({item->Self(), OrderYetToBeChosen});
    }
}

// Searches the world by main box, so it does not depend on InitItems having run.
std::vector<ItemDragIntoBoxController*> BoxController::FindItemsWithThisMainBox() const {
    auto items = FindAllInWorld<ItemDragIntoBoxController>();
    std::erase_if(items, [this](const auto* item) { return item->Box() != this; });
    return items;
}

}  // namespace Qelta::Template::Organization
