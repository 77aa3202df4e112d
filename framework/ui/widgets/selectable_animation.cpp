/*
 * Moves a target between two positions in each late update, by the state of the control beside it.
 * The resting position is the one the target has at creation.
 */
#include "framework/ui/widgets/selectable_animation.h"

#include "engine/ui/selectable.h"

namespace Qelta::Game {

void SelectableAnimation::Describe(Type<SelectableAnimation>& type) {
    type.Field("_targetTransform", &SelectableAnimation::_targetTransform).Required();
    type.Field("_pressedLocalPosition", &SelectableAnimation::_pressedLocalPosition);
    type.Requires<Selectable>();
}

void SelectableAnimation::OnCreate() {
    _selectable = Sibling<Selectable>();
    _defaultTargetPosition = _targetTransform->AnchoredPosition();
}

void SelectableAnimation::OnLateUpdate() {
    const bool isPressed = _selectable->CurrentState() == Selectable::State::Pressed;
    // The pressed position is a full anchored position, not an offset from the resting one.
    _targetTransform->SetAnchoredPosition(isPressed ? _pressedLocalPosition : _defaultTargetPosition);
}

}  // namespace Qelta::Game
