/*
 * Listens for the end of a drag on the sibling item and completes if the item then rests within
 * the threshold of the target angle; passing the target during the drag doesn't count.
 */
#include "gameplay/rotation/item_rotate_to_angle.h"

#include "framework/audio/sound_so.h"
#include "gameplay/rotation/item_drag_to_rotate.h"

namespace Qelta::Template::Organization {

void ItemRotateToAngle::Describe(Type<ItemRotateToAngle>& type) {
    type.Field("_targetAngle", &ItemRotateToAngle::_targetAngle);
    type.Field("_threshold", &ItemRotateToAngle::_threshold).Positive();
    type.Field("_sfx", &ItemRotateToAngle::_sfx);
    type.Requires<ItemDragToRotate>();
    // Some part of the accepted band must overlap the readable angles. Target 362 with threshold 5
    // passes, since 357 can be read; target 365 with 5 fails, since 360 can't.
    type.Rule("_targetAngle", "can never be reached: angles are read from 0 to 360",
              [](const ItemRotateToAngle& item) {
                  return item._targetAngle + item._threshold >= 0 &&
                         item._targetAngle - item._threshold < 360;
              });
}

void ItemRotateToAngle::OnEnable() {
    Sibling<ItemDragToRotate>().OnEndDrag.WhileEnabled(*this, &ItemRotateToAngle::CheckAngle);
}

void ItemRotateToAngle::CheckAngle() {
    if (IsCompleted() || !IsNearTarget()) return;
    if (_sfx) _sfx->PlaySFX();
    MarkCompleted();
}

}  // namespace Qelta::Template::Organization
