/*
 * Shows one set of objects while the box is open and another while it is shut, and lets a button
 * toggle between them. ShowLook decides nothing itself: it reads the open state back, so the state
 * has to be changed before it is called.
 */
#include "gameplay/boxes/box_deform_open_close_controller.h"

#include "gameplay/input/sprite_button.h"

namespace Qelta::Template::Organization {

void BoxDeformOpenCloseController::Describe(Type<BoxDeformOpenCloseController>& type) {
    using Lid = BoxDeformOpenCloseController;
    type.Base<BoxController>();
    type.Field("_gojsDeformOpened", &Lid::_gojsDeformOpened);
    type.Field("_gojsDeformClosed", &Lid::_gojsDeformClosed);
    type.Field("_autoCloseWhenAllItemDroped", &Lid::_autoCloseWhenAllItemDroped);
    type.Field("_lockOpenWhenAllItemDroped", &Lid::_lockOpenWhenAllItemDroped);
}

void BoxDeformOpenCloseController::OnStart() {
    ShowLook();
    // The look follows the state whoever changes it, so a box that a step opens never looks shut.
    OnOpened.Add(*this, &BoxDeformOpenCloseController::ShowLook);
    OnClosed.Add(*this, &BoxDeformOpenCloseController::ShowLook);
    OnAllItemsDropIntoSelf.Add(*this, [this] {
        if (!_autoCloseWhenAllItemDroped) return;
        SetIsOpen(false);
        ShowLook();  // the drop may have shut it already, silently
    });
    if (auto* button = Self().FindInChildren<SpriteButton>()) {
        button->OnClick.Add(*this, &BoxDeformOpenCloseController::Toggle);
    }
}

void BoxDeformOpenCloseController::Toggle() {
    // Only a box that is already shut is held, so a full one that is still open can be shut by the
    // button and then no longer opens by it. A box without items counts as full.
    if (_lockOpenWhenAllItemDroped && IsAllItemInBox() && IsClose()) return;
    SetIsOpen(!IsOpen());
}

void BoxDeformOpenCloseController::ShowLook() {
    for (const auto& part : _gojsDeformOpened) part->SetActive(IsOpen());
    for (const auto& part : _gojsDeformClosed) part->SetActive(IsClose());
}

}  // namespace Qelta::Template::Organization
