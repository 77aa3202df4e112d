/*
 * Turns the drop of an item into its box into an event that carries the piece's id. The sibling
 * controller is fetched on creation, because OnStart subscribes to it without a null test.
 */
#include "collections/city/special_item.h"

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Game {

using Template::Organization::ItemDragIntoBoxController;

void SpecialItem::Describe(Type<SpecialItem>& type) {
    type.Field("_specialItemId", &SpecialItem::_specialItemId).Positive();
    type.Requires<ItemDragIntoBoxController>();
}

void SpecialItem::OnCreate() {
    _itemDragIntoBoxController = Sibling<ItemDragIntoBoxController>();
}

void SpecialItem::OnStart() {
    _itemDragIntoBoxController->OnDropInsideTheBox.Add(
        *this, [this](auto&...) { onSpecialItemDropIntoBox.Raise(_specialItemId); });
}

}  // namespace Qelta::Game
