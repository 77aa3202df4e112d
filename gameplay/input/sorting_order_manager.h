#pragma once

#include <vector>

#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

/// Hands out ever higher sorting orders, so that what the player touches lies on top. A level has one.
/// It only moves the things that were in the scene when it was created.
class SortingOrderManager final : public Component {
public:
    void SetToTopSortingOrder(Object& goj);
    /// Doesn't ask whether the thing may be lifted. Later lifts go above this order.
    void SetSortingOrder(Object& goj, int sortingOrder);

private:
    void OnCreate() override;

    ISortingOrder* Listed(const Object& goj) const;

    int _maxSortingOrder = 0;
    std::vector<Ref<ISortingOrder>> _items;
};

}  // namespace Qelta::Template::Organization
