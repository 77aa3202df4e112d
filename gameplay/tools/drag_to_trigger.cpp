/*
 * Compares in each dragged frame whether the target is in reach with the last answer, kept in
 * `_isIn`, and tells only of changes. Each drag starts as if outside, so one that begins within
 * reach moves in at its first check.
 */
#include "gameplay/tools/drag_to_trigger.h"

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

void DragToTrigger::Describe(Type<DragToTrigger>& type) {
    type.Base<DragTool>();
    type.Field("_targetObject", &DragToTrigger::_targetObject).Required();
    type.Field("_radius", &DragToTrigger::_radius).Positive();
    type.Field("_canActiveEffect", &DragToTrigger::_canActiveEffect);
    type.Field("_waitForTargetActive", &DragToTrigger::_waitForTargetActive);
    type.Field("_onMoveIn", &DragToTrigger::_onMoveIn);
    type.Field("_onMoveOut", &DragToTrigger::_onMoveOut);
    type.Operation("SetCanActiveEffect", &DragToTrigger::SetCanActiveEffect);
}

void DragToTrigger::OnCreate() {
    GetItemDrag().OnBeginDrag.Add(*this, [this] { _isIn = false; });
    // This looks at neither the gate nor the target, so a release is told even while the gate is
    // closed.
    GetItemDrag().OnDrop.Add(*this, [this] {
        _isIn = false;
        MoveOut();
    });
}

void DragToTrigger::MoveIn() {
    onMoveIn.Raise();
    _onMoveIn.Invoke();
}

void DragToTrigger::MoveOut() {
    onMoveOut.Raise();
    _onMoveOut.Invoke();
}

void DragToTrigger::WhileDragged() {
    // `_isIn` keeps its value while the checks are barred, so a change in the meantime is told at
    // the next check of the same drag.
    if (!_canActiveEffect || !_targetObject) return;
    if (_waitForTargetActive && !_targetObject->IsActiveInHierarchy()) return;

    const bool isIn = IsWithinReach(*_targetObject, _radius);
    if (std::exchange(_isIn, isIn) == isIn) return;
    if (isIn) {
        MoveIn();
    } else {
        MoveOut();
    }
}

}  // namespace Qelta::Template::Organization
