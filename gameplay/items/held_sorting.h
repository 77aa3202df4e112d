#pragma once

#include "framework/prelude.h"

namespace Engine {
class Sorted;
}

namespace Qelta::Template::Organization {

class ItemDrag;

/// Draws its item at a fixed high order from the pick-up until the item is down again. In a box, the order
/// is the box's to give.
class DragToChangeSortingOrder final : public Component {
public:
    static void Describe(Type<DragToChangeSortingOrder>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Lift();
    void Revert();

    int _sortingOrder = 1000;
    Ref<ItemDrag> _itemDrag;
    Ref<Sorted> _sorted;  // the item's sorting group, or else its sprite
    int _oldSortingOrder = 0;
};

/// Switches its item's sorting group off in a box, so that the box can lie between the item's parts.
class ItemDisableSortingGroupWhenDropped final : public Component {
public:
    static void Describe(Type<ItemDisableSortingGroupWhenDropped>& type);

private:
    void OnEnable() override;
};

}  // namespace Qelta::Template::Organization
