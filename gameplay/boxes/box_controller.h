#pragma once

#include <optional>
#include <vector>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;

/// A container that items are dropped into. It knows the items that belong to it, whether it is open and
/// how items are layered inside, and it can make them go in one on top of the other.
class BoxController : public Component {
public:
    using ItemList = std::vector<Ref<ItemDragIntoBoxController>>;

    /// Where an item's order inside the box comes from: one number, another sprite, its place, or a table.
    enum class SortingOrderType { Const, Relative, Positions, Items };
    BOOST_DESCRIBE_NESTED_ENUM(SortingOrderType, Const, Relative, Positions, Items)

    struct BoxSortingOrderByPosition {
        static void Describe(Type<BoxSortingOrderByPosition>& type);

        Vec3 Position{0};
        int SortingOrder = 0;
    };

    struct BoxSortingOrderByItem {
        static void Describe(Type<BoxSortingOrderByItem>& type);

        Ref<Object> item;
        int SortingOrder = 0;
    };

    struct SortingOrderRelative {
        static void Describe(Type<SortingOrderRelative>& type);

        Ref<Object> RelativeItem;
        int SortingOrder = 0;  ///< added to that of its sprite
    };

    static void Describe(Type<BoxController>& type);

    /// Once, when the level is set up: every item, active or not, that has this box among its own.
    void InitItems(ItemList items);
    /// The item takes no part in the stacking check.
    void AddNewItem(ItemDragIntoBoxController& item);
    void RemoveItem(ItemDragIntoBoxController& item);
    const ItemList& ItemsDragIntoBox() const { return _itemsDragIntoBox; }

    /// Only an open box takes items.
    bool IsOpen() const { return _isOpen; }
    bool IsClose() const { return !_isOpen; }
    void SetIsOpen(bool isOpen);

    /// Each of its items lies in a box, be it another. True if it has none.
    bool IsAllItemInBox() const;
    /// One of its items lies in this very box.
    bool HasItemInside() const;
    ItemDragIntoBoxController* GetItemInsideBoxInPosition(Vec3 position) const;

    /// Where the tables have no answer, it is the order that the item has now.
    virtual int GetSortingOrderOfItemInBox(const Object& item, std::optional<Vec3> position = {}) const;
    virtual int GetBoxSortingOrder() const { return 0; }

    // For authors: these fill the tables from the scene.

    void FindAndCopyAllSortingOrderOfItemByPosition();
    void FindAndCopyAllSortingOrderOfSpriteRenderer();
    void FindAndCopyAllSortingOrderOfItem();

    Event<ItemDragIntoBoxController&> OnItemDropIntoSelf;
    /// After each drop into this box that leaves none of its items outside.
    Event<> OnAllItemsDropIntoSelf;
    Event<> OnOpened;
    /// Not when a drop closes it.
    Event<> OnClosed;

protected:
    bool _isOpen = true;

private:
    void ListenTo(ItemDragIntoBoxController& item);
    void NoteDropInside(ItemDragIntoBoxController& item, const BoxController& box);
    void SetCanDragItemBelow(const ItemDragIntoBoxController& item, bool canDrag);
    ItemDragIntoBoxController* ItemBelow(const ItemDragIntoBoxController& item) const;
    void LockCoveredItems();
    bool Holds(const Ref<ItemDragIntoBoxController>& item) const;
    std::vector<ItemDragIntoBoxController*> FindItemsWithThisMainBox() const;

    bool _isCloseAfterItemDropped = false;
    SortingOrderType _sortingOrderType = SortingOrderType::Const;
    int _sortingOrderOfItemInBox = 0;
    SortingOrderRelative _sortingOrderRelative;
    std::vector<BoxSortingOrderByPosition> _sortingOrderOfItemByPositions;
    std::vector<BoxSortingOrderByItem> _sortingOrderOfItems;
    bool _enableOrderDropIntoBox = false;
    ItemList _stackOrderItemsInBox;  // the bottom one first
    ItemList _itemsDragIntoBox;
};

}  // namespace Qelta::Template::Organization
