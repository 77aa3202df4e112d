#pragma once

#include <span>

#include "engine/tween/tween.h"
#include "gameplay/tools/item_handling_tool.h"

namespace Engine {
class Sorted;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// Tongs: they pick up one item at a time, and drop it when they come near a box of its group. An item
/// stays on them when they are let go.
class PickThenDropTool : public ItemHandlingTool {
public:
    /// Items that go to the same boxes.
    struct Group {
        static void Describe(Type<Group>& type);

        /// In a box; its origin for an item without an entry.
        Vec3 PlaceOf(Object& item) const;

        ItemList Items;
        std::vector<Vec3> DropLocalPositions;  ///< in the order of the items
        bool IsOverrideDropSoringOrder = false;
        int DropSortingOrder = 0;
        bool MustPickInOrder = false;
    };

    struct Choice {
        Object* item = nullptr;
        size_t group = 0;
    };

    static void Describe(Type<PickThenDropTool>& type);

    bool CanPick() const { return _canPick; }
    void SetCanPick(bool canPick) { _canPick = canPick; }
    bool CanDrop() const { return _canDrop; }
    void SetCanDrop(bool canDrop) { _canDrop = canDrop; }
    /// The one that is carried, or null.
    Object* CurrentItem() const { return _currentItem.Get(); }

    /// The first item that may be picked and lies so near the focus point.
    Choice ItemWithin(float radius) const;
    /// The first box of the carried item that lies so near it.
    Object* BoxWithin(float radius) const;

    Event<Object&> OnPickItem;
    Event<> OnPickAllItem;
    /// With what is carried by then: perhaps nothing, or the next item.
    Event<Object*> OnPickItemAfterAnimation;
    Event<Object&> OnDropItemAfterAnimation;

protected:
    /// What takes `_itemSortingOrder`; may be null.
    virtual Sorted* SortedOf(const Object& item) const;

private:
    virtual size_t GroupCount() const = 0;
    virtual const Group& GroupAt(size_t group) const = 0;
    virtual std::span<const Ref<Object>> BoxesOf(size_t group) const = 0;
    virtual bool IsPickable(const Object& /*item*/) const { return true; }
    virtual void RaiseDrop(Object& item, Object& box) = 0;

    void OnCreate() final;
    void Act() final;

    ItemList AllItems() const;
    void Pick(Object& item, size_t group);
    void Drop(Object& item, Object& box);

    Asset<SoundSO> _pickSfx;
    Asset<SoundSO> _dropSfx;
    float _moveDuration = 0.25f;
    float _checkRadius = 1;
    bool _canPick = true;
    bool _canDrop = true;
    bool _changeItemSortingOrder = false;
    int _itemSortingOrder = 0;
    bool _hideItemAfterDrop = false;

    size_t _itemPickCount = 0;
    Ref<Object> _currentItem;
    size_t _currentGroup = 0;
    Tween _pickMove;
};

}  // namespace Qelta::Template::Organization
