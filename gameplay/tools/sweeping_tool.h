#pragma once

#include "gameplay/tools/item_handling_tool.h"

namespace Qelta::Template::Organization {

/// A tool that deals at once with every item that comes within its reach.
class SweepingTool : public ItemHandlingTool {
public:
    /// Starts over with other items.
    void Init(ItemList items);
    const ItemList& Items() const { return _items; }

protected:
    /// Lists the items and the reach under a subclass's names.
    template <class Tool>
    static void DescribeSweep(Type<Tool>& type, const char* itemsField, const char* radiusField) {
        type.template Base<DragTool>();
        type.Field(itemsField, &SweepingTool::_items).Required();
        type.Field(radiusField, &SweepingTool::_checkRadius).Positive();
        type.Field("_moveDuration", &SweepingTool::_moveDuration);
        type.Rule(itemsField, "lists an item twice",
                  [](const Tool& tool) { return AreDistinct(tool.Items()); });
        type.Operation("SetCanActiveEffect", &Tool::SetCanActiveEffect);
    }

    /// The item already counts as handled.
    virtual void Sweep(Object& item) = 0;

    float _moveDuration = 0.4f;

private:
    void OnCreate() final { StartOver(_items.size()); }
    void Act() final;

    ItemList _items;
    float _checkRadius = 1;
};

}  // namespace Qelta::Template::Organization
