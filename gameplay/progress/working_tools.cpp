/*
 * Measures how far a tool's focus point travels during a drag and hands each step to the listed
 * item under it. Once the listed items are all completed the tool completes too, and a second
 * event waits for the next drop.
 */
#include "gameplay/progress/working_tools.h"

#include "engine/physics/collider.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_split.h"

namespace Qelta::Template::Organization {

template <class Item>
void WorkingTool<Item>::Describe(Type<WorkingTool>& type) {
    type.template Base<DragTool>();
    type.Field("_items", &WorkingTool::_items);
    type.Field("_paintPoint", &WorkingTool::_paintPoint);
}

template <class Item>
void WorkingTool<Item>::Init(ItemList items) {
    _items = std::move(items);
    // A completed tool ignores its drags, so the new items could not be worked without this. A
    // drop event still owed for the old items is cancelled as well.
    SetIsCompleted(false);
    _raiseCompletedAtDropEvent = false;
}

template <class Item>
Item* WorkingTool<Item>::ItemAt(Vec2 point) const {
    // Where items overlap, the order of the list decides.
    for (const Ref<Item>& item : _items) {
        if (item && item->AreaCollider().Contains(point)) return item.Get();
    }
    return nullptr;
}

template <class Item>
void WorkingTool<Item>::OnEnable() {
    // Otherwise the first step would include the way from the last release to the new grip.
    GetItemDrag().OnBeginDrag.WhileEnabled(*this, [this] { _previousPosition = GetFocusPosition(); });
    GetItemDrag().OnDrop.WhileEnabled(*this, [this] {
        if (std::exchange(_raiseCompletedAtDropEvent, false)) OnCompletedAtDrop.Raise();
    });
}

template <class Item>
void WorkingTool<Item>::WhileDragged() {
    const Vec3 point = GetFocusPosition();
    // The position moves on even when no item is under the tool, so the way across empty ground is
    // not credited to the next item. A step that ends on an item counts in full.
    const float travel = glm::distance(std::exchange(_previousPosition, point), point);
    if (IsCompleted()) return;

    Item* worked = ItemAt(point);
    if (!worked) return;
    worked->AddDistance(travel);

    // Null entries count as done and cannot hold the tool back. An empty list does not get this
    // far, as ItemAt finds nothing in it.
    if (std::ranges::all_of(_items, [](const Ref<Item>& item) { return !item || item->IsCompleted(); })) {
        _raiseCompletedAtDropEvent = true;
        MarkCompleted();
    }
}

// The member templates are defined in this source, so a further item type needs an instantiation
// here.
template class WorkingTool<ItemDragToChangeScale>;
template class WorkingTool<ItemDragToSplit>;

void DragToSplitItemTool::Describe(Type<DragToSplitItemTool>& type) {
    type.Base<WorkingTool>();
    // A rolling pin may get its items from a setter; a knife has none.
    type.Rule("_items", "is required", [](const DragToSplitItemTool& tool) { return !tool.Items().empty(); });
}

void DragToChangeItemScaleToolSetter::Describe(Type<DragToChangeItemScaleToolSetter>& type) {
    type.Field("_tool", &DragToChangeItemScaleToolSetter::_tool).Required();
    type.Field("_items", &DragToChangeItemScaleToolSetter::_items).Required();
}

}  // namespace Qelta::Template::Organization
