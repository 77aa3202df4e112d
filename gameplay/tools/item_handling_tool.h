#pragma once

#include <vector>

#include "gameplay/items/item_status.h"
#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/drag_tool.h"

namespace Qelta::Template::Organization {

/// A tool that deals with each of its items once, and completes when it is let go with none left.
class ItemHandlingTool : public DragTool, public IItemStatus, public ICanActiveEffect {
public:
    using ItemList = std::vector<Ref<Object>>;

    float CollectedRatio() const;
    bool IsHandled(Object& item) const;

protected:
    /// An item that is listed twice could never be counted twice.
    static bool AreDistinct(const ItemList& items);

    /// Each frame in which the tool is dragged with its gate open.
    virtual void Act() = 0;

    void StartOver(size_t totalCount);
    void MarkHandled(Object& item) { _handledItems.emplace_back(item); }
    size_t TotalCount() const { return _totalCount; }

private:
    void OnEnable() final;
    void WhileDragged() final;

    ItemList _handledItems;
    size_t _totalCount = 0;
};

}  // namespace Qelta::Template::Organization
