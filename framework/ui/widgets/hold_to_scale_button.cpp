/*
 * Scales a target while a press that began on an interactable button is over it. The press sets a
 * flag that the enter and exit handlers check, so hovering alone changes nothing.
 */
#include "framework/ui/widgets/hold_to_scale_button.h"

#include "engine/ui/button.h"

namespace Orbkit {

void HoldToScaleButton::Describe(Type<HoldToScaleButton>& type) {
    type.Field("_scaleValue", &HoldToScaleButton::_scaleValue);
    type.Field("_scaleTarget", &HoldToScaleButton::_scaleTarget);
    type.Requires<Button>();
}

void HoldToScaleButton::OnPointerDown(const PointerEvent& event) {
    _onHold = _button->IsInteractable();
    // The pointer is already over the button when it presses, so the larger scale is applied here
    // without waiting for another enter.
    OnPointerEnter(event);
}

void HoldToScaleButton::OnPointerEnter(const PointerEvent&) {
    if (_onHold) _scaleTarget->SetLocalScale(_scaleValue);
}

void HoldToScaleButton::OnPointerExit(const PointerEvent&) {
    if (_onHold) _scaleTarget->SetLocalScale(_baseScale);
}

void HoldToScaleButton::OnCreate() {
    if (!_scaleTarget) _scaleTarget = Self();
    _baseScale = _scaleTarget->LocalScale();
    _button = Sibling<Button>();
}

void HoldToScaleButton::LetGo() {
    _onHold = false;
    if (_scaleTarget) _scaleTarget->SetLocalScale(_baseScale);
}

}  // namespace Orbkit
