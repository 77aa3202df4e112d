/*
 * Compares the horizontal order of a box's items with an authored list once they are all placed,
 * and sets or withdraws the completed status.
 */
#include "gameplay/boxes/box_sort_by_position.h"

#include <algorithm>
#include <map>

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void BoxSortByPosition::Describe(Type<BoxSortByPosition>& type) {
    type.Field("_leftToRight", &BoxSortByPosition::_leftToRight);
    type.Field("_itemsSort", &BoxSortByPosition::_itemsSort).Required();
    type.Requires<BoxController>();
}

void BoxSortByPosition::OnCreate() {
    Sibling<BoxController>().OnAllItemsDropIntoSelf.Add(*this, &BoxSortByPosition::Judge);
}

void BoxSortByPosition::Judge() {
    std::multimap<float, Ref<ItemDragIntoBoxController>> standing;  // equal ones stay as they were registered
    for (const auto& item : Sibling<BoxController>().ItemsDragIntoBox()) {
        // Negating x reverses the order: items at 3 and 1 get the keys -3 and -1, so the one at 3
        // comes first.
        standing.emplace(_leftToRight ? item->PositionInBox().x : -item->PositionInBox().x, item);
    }
    // Lists of different lengths are unequal too.
    if (std::ranges::equal(standing, _itemsSort, {}, &decltype(standing)::value_type::second)) {
        MarkCompleted();
    } else {
        SetIsCompleted(false);
    }
}

}  // namespace Qelta::Template::Organization
