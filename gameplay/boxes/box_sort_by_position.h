#pragma once

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_status.h"

namespace Qelta::Template::Organization {

/// A status that is judged each time the box beside it is full: its items must stand in a given order.
class BoxSortByPosition final : public Component, public IItemStatus {
public:
    static void Describe(Type<BoxSortByPosition>& type);

    bool LeftToRight() const { return _leftToRight; }
    /// The order in which the items must stand.
    const BoxController::ItemList& ItemsSort() const { return _itemsSort; }

private:
    void OnCreate() override;

    void Judge();

    bool _leftToRight = false;
    BoxController::ItemList _itemsSort;
};

}  // namespace Qelta::Template::Organization
