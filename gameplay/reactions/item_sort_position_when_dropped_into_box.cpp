/*
 * Judges the order of a fixed list of items by where they lie in their boxes. Each drop into a box
 * runs `CheckOrder`, which does nothing until all listed items are inside and then sets or
 * withdraws completion by the answer of `IsInOrder`. That answer comes from sorting the list's
 * indices by `SortKey` and finding them unchanged.
 */
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"

#include <algorithm>

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemSortPositionWhenDroppedIntoBox::Describe(Type<ItemSortPositionWhenDroppedIntoBox>& type) {
    using Sort = ItemSortPositionWhenDroppedIntoBox;
    type.Field("_sortType", &Sort::_sortType);
    type.Field("_needStraight", &Sort::_needStraight);
    type.Field("_itemsWithRightOrder", &Sort::_itemsWithRightOrder).Required();
}

float ItemSortPositionWhenDroppedIntoBox::SortKey(SortType sortType, Vec3 place) {
    // Negation turns a direction round: from right to left, x of 3 and 1 give -3 and -1, so the
    // item at 3 comes first.
    switch (sortType) {
        case SortType::LeftToRight: return place.x;
        case SortType::RightToLeft: return -place.x;
        case SortType::TopToBottom: return -place.y;
        case SortType::BottomToBot: return place.y;
    }
    return 0;
}

void ItemSortPositionWhenDroppedIntoBox::OnStart() {
    for (const Ref<ItemDragIntoBoxController>& item : _itemsWithRightOrder) {
        if (item) item->OnDropInsideTheBox.Add(*this, &ItemSortPositionWhenDroppedIntoBox::CheckOrder);
    }
}

void ItemSortPositionWhenDroppedIntoBox::CheckOrder() {
    // Must come before the next test, which uses each item without checking that it still exists.
    const bool isGone = std::ranges::any_of(_itemsWithRightOrder, [](const auto& item) { return !item; });
    if (isGone ||
        !std::ranges::all_of(_itemsWithRightOrder, [](const auto& item) { return item->IsInsideBox(); }))
        return;
    if (IsInOrder()) {
        MarkCompleted();
    } else {
        SetIsCompleted(false);
    }
}

bool ItemSortPositionWhenDroppedIntoBox::IsInOrder() const {
    const bool isRow = _sortType == SortType::LeftToRight || _sortType == SortType::RightToLeft;
    if (_needStraight) {
        const Vec3 first = _itemsWithRightOrder.front()->PositionInBox();
        const bool isStraight = std::ranges::all_of(_itemsWithRightOrder, [&](const auto& item) {
            const Vec3 place = item->PositionInBox();
            return isRow ? place.y == first.y : place.x == first.x;
        });
        if (!isStraight) return false;
    }
    // Sorted stably: items at equal places keep their listed order.
    std::vector<size_t> sorted(_itemsWithRightOrder.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
    const auto key = [this](size_t i) {
        return SortKey(_sortType, _itemsWithRightOrder[i]->PositionInBox());
    };
    std::ranges::sort(sorted,
                      [&](size_t a, size_t b) { return key(a) < key(b) || (key(a) == key(b) && a < b); });
    // Places x = 1, 3, 2 from left to right sort to the indices 0, 2, 1, which fails at i = 1.
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] != i) return false;
    }
    return true;
}

}  // namespace Qelta::Template::Organization
