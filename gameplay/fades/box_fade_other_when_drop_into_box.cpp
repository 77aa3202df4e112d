/*
 * Starts the inherited fades on a drop into the chosen box, listening either to single drops or to
 * the event for all items being placed.
 */
#include "gameplay/fades/box_fade_other_when_drop_into_box.h"

#include "gameplay/boxes/box_controller.h"

namespace Qelta::Template::Organization::Box {

void BoxFadeOtherWhenDropIntoBox::Describe(Type<BoxFadeOtherWhenDropIntoBox>& type) {
    type.Base<TargetFader>();
    type.Field("_boxController", &BoxFadeOtherWhenDropIntoBox::_boxController).Required();
    type.Field("_needAllItemDropIntoBox", &BoxFadeOtherWhenDropIntoBox::_needAllItemDropIntoBox);
}

void BoxFadeOtherWhenDropIntoBox::OnCreate() {
    TargetFader::OnCreate();
    if (!_boxController) return;
    if (_needAllItemDropIntoBox) {
        _boxController->OnAllItemsDropIntoSelf.Add(*this, &BoxFadeOtherWhenDropIntoBox::Trigger);
    } else {
        _boxController->OnItemDropIntoSelf.Add(*this, &BoxFadeOtherWhenDropIntoBox::Trigger);
    }
}

void BoxFadeOtherWhenDropIntoBox::Trigger() {
    DoFadeTarget();
    // Set after the fades are started, since CanFade answers false from then on.
    _isCompleted = true;
}

}  // namespace Qelta::Template::Organization::Box
