/*
 * Keeps one running maximum of sorting orders. Creation seeds it from the sprites at and below
 * each listed thing, and each lift starts one above it. Both setters look the object up through
 * Listed, so a thing outside that list keeps its order.
 */
#include "gameplay/input/sorting_order_manager.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "framework/util/game/common_helper.h"

namespace Qelta::Template::Organization {

void SortingOrderManager::OnCreate() {
    for (ISortingOrder* item : Game::CommonHelper::FindObjectsWithInterface<ISortingOrder>(true)) {
        _items.emplace_back(item);
        for (const SpriteRenderer* sprite : item->ThisGameObject().FindAllInChildren<SpriteRenderer>()) {
            _maxSortingOrder = std::max(_maxSortingOrder, sprite->SortingOrder());
        }
    }
}

void SortingOrderManager::SetToTopSortingOrder(Object& goj) {
    ISortingOrder* item = Listed(goj);
    // The order that comes back is the new maximum: at 7, a lift asks for 8, and if a thing with
    // several parts returns 10, the next asks for 11.
    if (item && item->CanSetSortingOrder()) _maxSortingOrder = item->SetSortingOrder(_maxSortingOrder + 1);
}

void SortingOrderManager::SetSortingOrder(Object& goj, int sortingOrder) {
    if (ISortingOrder* item = Listed(goj)) item->SetSortingOrder(sortingOrder);
    _maxSortingOrder = std::max(_maxSortingOrder, sortingOrder);
}

ISortingOrder* SortingOrderManager::Listed(const Object& goj) const {
    auto* item = goj.Find<ISortingOrder>();
    return std::ranges::find(_items, item, &Ref<ISortingOrder>::Get) != _items.end() ? item : nullptr;
}

}  // namespace Qelta::Template::Organization
