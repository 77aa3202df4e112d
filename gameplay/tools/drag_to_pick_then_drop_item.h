#pragma once

#include "gameplay/tools/pick_then_drop_tool.h"

namespace Qelta::Template::Organization {

/// Tongs with one box for each group of items.
class DragToPickThenDropItem final : public PickThenDropTool {
public:
    struct Data : Group {
        static void Describe(Type<Data>& type);

        Ref<Object> Box;
    };

    static void Describe(Type<DragToPickThenDropItem>& type);

    Event<Object&> OnDropItem;

private:
    size_t GroupCount() const override { return _datas.size(); }
    const Group& GroupAt(size_t group) const override { return _datas[group]; }
    std::span<const Ref<Object>> BoxesOf(size_t group) const override { return {&_datas[group].Box, 1}; }
    void RaiseDrop(Object& item, Object& /*box*/) override { OnDropItem.Raise(item); }

    std::vector<Data> _datas;
};

/// Tongs that drop an item into any box of its group, and leave hidden items alone.
class DragToPickThenDropItemIntoMultiBox final : public PickThenDropTool {
public:
    struct Data : Group {
        static void Describe(Type<Data>& type);

        std::vector<Ref<Object>> Boxes;
    };

    static void Describe(Type<DragToPickThenDropItemIntoMultiBox>& type);

    // Neither changes the number of drops that complete the tool.

    void AddItem(Data data) { _datas.push_back(std::move(data)); }
    /// If it is being carried, it is still dropped: at the box's origin.
    void RemoveItem(Object& item);

    /// With the item and its box.
    Event<Object&, Object&> OnDropItem;

private:
    size_t GroupCount() const override { return _datas.size(); }
    const Group& GroupAt(size_t group) const override { return _datas[group]; }
    std::span<const Ref<Object>> BoxesOf(size_t group) const override { return _datas[group].Boxes; }
    bool IsPickable(const Object& item) const override { return item.IsActiveInHierarchy(); }
    Sorted* SortedOf(const Object& item) const override;
    void RaiseDrop(Object& item, Object& box) override { OnDropItem.Raise(item, box); }

    std::vector<Data> _datas;
};

}  // namespace Qelta::Template::Organization
