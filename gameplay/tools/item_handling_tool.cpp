/*
 * Keeps the record of handled items, and completes the tool at a release rather than in the middle
 * of a drag.
 */
#include "gameplay/tools/item_handling_tool.h"

#include <algorithm>

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

float ItemHandlingTool::CollectedRatio() const {
    // Without items the ratio is 0, so a release doesn't complete an empty tool.
    return _totalCount == 0 ? 0 : static_cast<float>(_handledItems.size()) / static_cast<float>(_totalCount);
}

bool ItemHandlingTool::IsHandled(Object& item) const {
    return std::ranges::count(_handledItems, &item, &Ref<Object>::Get) > 0;
}

bool ItemHandlingTool::AreDistinct(const ItemList& items) {
    return std::ranges::all_of(items,
                               [&](const Ref<Object>& item) { return std::ranges::count(items, item) == 1; });
}

void ItemHandlingTool::StartOver(size_t totalCount) {
    _totalCount = totalCount;
    _handledItems.clear();
    SetIsCompleted(false);
}

void ItemHandlingTool::OnEnable() {
    GetItemDrag().OnDrop.WhileEnabled(*this, [this] {
        // The exact comparison holds, since equal counts divide to exactly 1: 3 of 4 give 0.75, 4
        // of 4 give 1.
        if (!IsCompleted() && CollectedRatio() == 1) MarkCompleted();
    });
}

void ItemHandlingTool::WhileDragged() {
    if (CanActiveEffect()) Act();
}

}  // namespace Qelta::Template::Organization
