/*
 * Holds at most one turnable item and passes finger events on to it. A press picks the item by
 * raycast and begins its drag, moves go to the held item, and a release ends the drag and lets go.
 */
#include "gameplay/rotation/drag_to_rotate_control.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "gameplay/input/drag_control.h"

namespace Qelta::Template::Organization {

void DragToRotateControl::Describe(Type<DragToRotateControl>& type) {
    type.Field("_layerMask", &DragToRotateControl::_layerMask);
}

void DragToRotateControl::OnEnable() {
    Input().OnFingerDown.WhileEnabled(*this, &DragToRotateControl::OnFingerDown);
    Input().OnFingerUpdate.WhileEnabled(*this, &DragToRotateControl::OnFingerUpdate);
    Input().OnFingerUp.WhileEnabled(*this, &DragToRotateControl::OnFingerUp);
}

void DragToRotateControl::OnFingerDown(const Finger& finger) {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    auto* picked = DragControl::DoRaycast2D_GetItem<IItemDragToRotate>(*camera, finger.position, _layerMask);
    // Ends an earlier hold before a new one starts, even when the press finds nothing to turn.
    OnFingerUp(finger);
    if (!picked || !picked->IsEnable() || !picked->CanDrag()) return;
    _item = picked;
    picked->BeginDrag(finger);
}

void DragToRotateControl::OnFingerUpdate(const Finger& finger) {
    if (_item) _item->Dragging(finger);
}

void DragToRotateControl::OnFingerUp(const Finger& finger) {
    // Emptied before `EndDrag` runs, so a second release finds no item to end.
    if (const auto item = std::exchange(_item, nullptr)) item->EndDrag(finger);
}

}  // namespace Qelta::Template::Organization
