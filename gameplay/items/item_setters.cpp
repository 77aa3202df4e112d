/*
 * Two components that hand values set in the scene to an item, once, from their creation hooks.
 * They keep nothing of their own afterwards, and the optional values are each guarded by a flag or
 * by an empty list.
 */
#include "gameplay/items/item_setters.h"

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemDragSetter::Describe(Type<ItemDragSetter>& type) {
    type.Field("_itemDrag", &ItemDragSetter::_itemDrag).Required();
    type.Field("_canDrag", &ItemDragSetter::_canDrag);
    type.Field("_isResetCanDrop", &ItemDragSetter::_isResetCanDrop);
    type.Field("_canDrop", &ItemDragSetter::_canDrop);
}

void ItemDragSetter::OnCreate() {
    _itemDrag->SetCanDrag(_canDrag);
    // The drag flag is overwritten in any case, with false by default, while the drop flag is left
    // as the item has it unless asked for.
    if (_isResetCanDrop) _itemDrag->SetCanDrop(_canDrop);
}

void ItemDragIntoBoxControllerSetter::Describe(Type<ItemDragIntoBoxControllerSetter>& type) {
    using Setter = ItemDragIntoBoxControllerSetter;
    type.Field("_itemDragIntoBoxController", &Setter::_itemDragIntoBoxController).Required();
    type.Field("_boxController", &Setter::_boxController);
    type.Field("_possiblePositions", &Setter::_possiblePositions);
    type.Field("_isRelativePosition", &Setter::_isRelativePosition);
    type.Field("_resetAnimationBeginDrag", &Setter::_resetAnimationBeginDrag);
    type.Field("_eulerAnglesBeginDrag", &Setter::_eulerAnglesBeginDrag);
    type.Field("_resetIsInBox", &Setter::_resetIsInBox);
    // Places only mean something together with a box; an empty list passes without one.
    type.Rule("_boxController", "is needed with _possiblePositions", [](const Setter& setter) {
        return setter._possiblePositions.empty() || setter._boxController;
    });
}

void ItemDragIntoBoxControllerSetter::OnCreate() {
    ItemDragIntoBoxController& item = *_itemDragIntoBoxController;
    item.SetInitialPosition(item.Self().Position());
    // Without places only the start rotation is recorded, and the item's box stays untouched. With
    // places the rotation is not recorded here.
    if (_possiblePositions.empty()) {
        item.SetInitialEulerAngles(item.Self().EulerAngles());
    } else {
        // Resetting comes before the new box and places are given, so nothing that it clears can
        // be one of them.
        item.Reset();
        item.SetBox(_boxController.Get());
        item.SetPossiblePositionInBox(_possiblePositions, _isRelativePosition);
    }
    if (_resetAnimationBeginDrag) item.SetEulerAnglesBeginDrag(_eulerAnglesBeginDrag);
    if (_resetIsInBox) item.ResetIsInBox();
}

}  // namespace Qelta::Template::Organization
