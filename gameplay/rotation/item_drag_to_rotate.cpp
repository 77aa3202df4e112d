/*
 * Turns an item about its z axis by the angle a finger sweeps around it. BeginDrag fixes the pivot
 * and starts the sounds, Dragging applies scaled steps, and EndDrag stops the loop; the last two
 * have no effect unless a begin was accepted. Other components follow the turn through the three
 * events.
 */
#include "gameplay/rotation/item_drag_to_rotate.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void ItemDragToRotate::Describe(Type<ItemDragToRotate>& type) {
    type.Field("_rotateSpeed", &ItemDragToRotate::_rotateSpeed);
    type.Field("_sfxBeginDrag", &ItemDragToRotate::_sfxBeginDrag);
    type.Field("_sfxDragging", &ItemDragToRotate::_sfxDragging);
    type.Field("_limitAngle", &ItemDragToRotate::_limitAngle);
    type.Field("_minAngle", &ItemDragToRotate::_minAngle);
    type.Field("_maxAngle", &ItemDragToRotate::_maxAngle);
    type.Field("_canDrag", &ItemDragToRotate::_canDrag);
    type.Requires<Collider>();
    type.Rule("_maxAngle", "must be above _minAngle", [](const ItemDragToRotate& item) {
        return !item._limitAngle || item._maxAngle > item._minAngle;
    });
    type.Operation("SetCanDrag", &ItemDragToRotate::SetCanDrag);
    type.Operation("SetRotateSpeed", &ItemDragToRotate::SetRotateSpeed);
}

// Shifts the range by whole turns until its middle is within half a turn of the angle, then
// clamps. For -30 to 30, an angle of 200 shifts the range to 330 to 390 and ends at 330, while 350
// stays as it is.
float ItemDragToRotate::ClampAngle(float angle, float min, float max) {
    const float turns = 360 * std::floor((angle - ((min + max) / 2 - 180)) / 360);
    return std::max(min + turns, std::min(angle, max + turns));
}

void ItemDragToRotate::BeginDrag(const Finger& /*finger*/) {
    const Camera* camera = Camera::Main();
    if (!IsEnabled() || !_canDrag || !camera) return;

    _isDragging = true;
    // Projected once per drag, so each later step is measured about this same point.
    _screenPosition = camera->WorldToScreenPoint(Self().Position());
    if (_sfxBeginDrag) _sfxBeginDrag->PlaySFX();
    if (_sfxDragging) _draggingAudioSource = _sfxDragging->PlaySFX({.loop = true});
    OnBeginDrag.Raise();
}

void ItemDragToRotate::Dragging(const Finger& finger) {
    const float step = finger.DeltaDegrees(_screenPosition) * _rotateSpeed;
    if (!_isDragging || step == 0) return;

    const Vec3 old = Self().EulerAngles();
    const float angle = _limitAngle ? ClampAngle(old.z + step, _minAngle, _maxAngle) : old.z + step;
    Self().SetEulerAngles({old.x, old.y, angle});
    // Reports the turn left after clamping: from 25 with a maximum of 30, a step of 10 reports 5.
    if (angle != old.z) OnDragging.Raise(angle - old.z);
}

void ItemDragToRotate::EndDrag(const Finger& /*finger*/) {
    if (!std::exchange(_isDragging, false)) return;
    std::exchange(_draggingAudioSource, {}).Stop();
    OnEndDrag.Raise();
}

}  // namespace Qelta::Template::Organization
