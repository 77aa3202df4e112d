/*
 * Drives the subclasses: each frame it asks the tool's `ItemDrag` whether it is being dragged, and
 * if so calls `WhileDragged`.
 */
#include "gameplay/tools/drag_tool.h"

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

void DragTool::Describe(Type<DragTool>& type) {
    type.Field("_itemDrag", &DragTool::_itemDrag);
    type.Rule("_itemDrag", "is needed on an object without an ItemDrag",
              [](const DragTool& tool) { return tool._itemDrag || tool.Self().Find<ItemDrag>(); });
}

ItemDrag& DragTool::GetItemDrag() const {
    // Resolved at first use, so a subclass may already call this in `OnCreate`.
    if (!_itemDrag) _itemDrag = Sibling<ItemDrag>();
    return *_itemDrag;
}

bool DragTool::IsWithinReach(const Object& object, float radius) const {
    // Depth is dropped: (0, 0, 9) and (3, 4, 0) are 5 apart.
    return glm::distance(Vec2(object.Position()), Vec2(GetFocusPosition())) <= radius;
}

void DragTool::OnUpdate() {
    if (GetItemDrag().IsDragging()) WhileDragged();
}

}  // namespace Qelta::Template::Organization
