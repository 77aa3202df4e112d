/*
 * Lifts an item's sprites to a new drawing order by one common shift, so the gaps between them
 * stay as they were. The order is read from the sorting group if there is one, but the shift is
 * measured from the first sprite found.
 */
#include "gameplay/items/item_drag_sorting_order.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"

namespace Qelta::Template::Organization {

int ItemDragSortingOrder::GetSortingOder() const {
    const auto* group = Self().Find<SortingGroup>();
    return group ? group->SortingOrder() : SpriteOrder();
}

int ItemDragSortingOrder::SetSortingOrder(int soringOrder) {
    if (_sprites.empty()) RefreshSpritesInChild();  // an item that has never been active

    // With sprites at 2, 3 and 5, the first found being 2, a request for 10 gives a shift of 8:
    // they land on 10, 11 and 13, and 13 is returned if there is no group.
    const int shift = soringOrder - SpriteOrder();
    int highest = soringOrder;
    for (const Ref<SpriteRenderer>& sprite : _sprites) {
        if (!sprite) continue;
        sprite->SetSortingOrder(sprite->SortingOrder() + shift);
        highest = std::max(highest, sprite->SortingOrder());
    }

    auto* group = Self().Find<SortingGroup>();
    if (!group) return highest;
    group->SetSortingOrder(soringOrder);
    return soringOrder;
}

int ItemDragSortingOrder::SpriteOrder() const {
    const auto* sprite = Self().FindInChildren<SpriteRenderer>(Inactive::Include);
    return sprite ? sprite->SortingOrder() : 0;
}

}  // namespace Qelta::Template::Organization
