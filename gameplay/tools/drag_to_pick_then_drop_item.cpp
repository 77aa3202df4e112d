/*
 * Supplies two kinds of tongs with their groups, boxes and drop events, while `PickThenDropTool`
 * does the picking and dropping.
 */
#include "gameplay/tools/drag_to_pick_then_drop_item.h"

#include "engine/draw/drawable.h"

namespace Qelta::Template::Organization {

void DragToPickThenDropItem::Data::Describe(Type<Data>& type) {
    type.Base<Group>();
    type.Field("Box", &Data::Box).Required();
}

void DragToPickThenDropItem::Describe(Type<DragToPickThenDropItem>& type) {
    type.Base<PickThenDropTool>();
    // The base's rule against items listed twice reports under this name.
    type.Field("_datas", &DragToPickThenDropItem::_datas).Required();
}

void DragToPickThenDropItemIntoMultiBox::Data::Describe(Type<Data>& type) {
    type.Base<Group>();
    type.Field("Boxes", &Data::Boxes).Required();
}

void DragToPickThenDropItemIntoMultiBox::Describe(Type<DragToPickThenDropItemIntoMultiBox>& type) {
    type.Base<PickThenDropTool>();
    type.Field("_datas", &DragToPickThenDropItemIntoMultiBox::_datas).Required();
}

void DragToPickThenDropItemIntoMultiBox::RemoveItem(Object& item) {
    for (Data& data : _datas) std::erase(data.Items, Ref(item));
}

// Prefers the item's sorting group to its single sprite. The result is null if it has neither, and
// picking then leaves the order alone.
Sorted* DragToPickThenDropItemIntoMultiBox::SortedOf(const Object& item) const {
    Sorted* group = item.Find<SortingGroup>();
    return group ? group : PickThenDropTool::SortedOf(item);
}

}  // namespace Qelta::Template::Organization
