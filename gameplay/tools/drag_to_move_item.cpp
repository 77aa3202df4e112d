/*
 * Starts a swept item's push, with its sound and first event at once; the second event follows
 * when the move ends.
 */
#include "gameplay/tools/drag_to_move_item.h"

#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void DragToMoveItem::Describe(Type<DragToMoveItem>& type) {
    DescribeSweep(type, "_items", "_checkRadius");
    type.Field("_moveDistance", &DragToMoveItem::_moveDistance);
    type.Field("_sfx", &DragToMoveItem::_sfx);
    type.Field("_paintPoint", &DragToMoveItem::_paintPoint);
}

void DragToMoveItem::Sweep(Object& item) {
    // The offset is in the parent's space: by default an item at (2, 5, 0) ends at (2, -5, 0).
    Tweens::LocalMove(item, item.LocalPosition() + _moveDistance, _moveDuration)
        .OnComplete(*this, [this, &item] { OnMoveItemAfterAnimation.Raise(item); });
    if (_sfx) _sfx->PlaySFX();
    OnMoveItem.Raise(item);
}

}  // namespace Qelta::Template::Organization
