#pragma once

#include <vector>

#include "gameplay/tools/completable.h"
#include "gameplay/tools/drag_tool.h"

namespace Qelta::Template::Organization {

class ItemDragToChangeScale;
class ItemDragToSplit;

/// Hands the way that its focus point travels to the first of its `WorkedItem`s that lies under it.
template <class Item>
class WorkingTool : public DragTool, public Completable {
public:
    using ItemList = std::vector<Ref<Item>>;

    static void Describe(Type<WorkingTool>& type);

    /// Starts over with other items.
    void Init(ItemList items);
    const ItemList& Items() const { return _items; }
    /// The one that is worked on at a world point, or null.
    Item* ItemAt(Vec2 point) const;

    /// At the first release after `OnCompleted`.
    Event<> OnCompletedAtDrop;

private:
    void OnEnable() final;
    void WhileDragged() final;

    ItemList _items;
    bool _raiseCompletedAtDropEvent = false;
    Vec3 _previousPosition{0};
};

extern template class WorkingTool<ItemDragToChangeScale>;
extern template class WorkingTool<ItemDragToSplit>;

/// A rolling pin.
class DragToChangeItemScaleTool final : public WorkingTool<ItemDragToChangeScale> {};

/// A knife.
class DragToSplitItemTool final : public WorkingTool<ItemDragToSplit> {
public:
    static void Describe(Type<DragToSplitItemTool>& type);
};

/// Gives a rolling pin other items each time that it is enabled, so that one pin serves several steps.
class DragToChangeItemScaleToolSetter final : public Component {
public:
    static void Describe(Type<DragToChangeItemScaleToolSetter>& type);

private:
    void OnEnable() override { _tool->Init(_items); }

    Ref<DragToChangeItemScaleTool> _tool;
    DragToChangeItemScaleTool::ItemList _items;
};

}  // namespace Qelta::Template::Organization
