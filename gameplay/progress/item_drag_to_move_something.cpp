/*
 * Sends a target, or the item itself, to a local pose with linear tweens, and starts the same kind
 * of move on its sub-items. Completion is marked as soon as the moves have been started, while
 * OnMoveComplete follows when the position tween ends.
 */
#include "gameplay/progress/item_drag_to_move_something.h"

#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void ItemDragToMoveSomething::Describe(Type<ItemDragToMoveSomething>& type) {
    type.Field("_target", &ItemDragToMoveSomething::_target);
    type.Field("_targetPosition", &ItemDragToMoveSomething::_targetPosition);
    type.Field("_targetEulerAngles", &ItemDragToMoveSomething::_targetEulerAngles);
    type.Field("_moveDuration", &ItemDragToMoveSomething::_moveDuration);
    type.Field("_subItems", &ItemDragToMoveSomething::_subItems);
    type.Field("_sfxBeginSplit", &ItemDragToMoveSomething::_sfxBeginSplit);
    type.Operation("MoveToTarget", &ItemDragToMoveSomething::MoveToTarget);
    type.Operation("AddPossiblePositionToTarget", &ItemDragToMoveSomething::AddPossiblePositionToTarget);
    type.Operation("AddLocalPossiblePositionToTarget",
                   &ItemDragToMoveSomething::AddLocalPossiblePositionToTarget);
}

void ItemDragToMoveSomething::MoveToTarget() {
    if (IsCompleted()) return;
    SetIsCompleted(true);  // first, so that items may list each other

    if (_sfxBeginSplit) _sfxBeginSplit->PlaySFX();
    // Arrival is tied to this tween alone; the rotation runs for the same duration and has no
    // callback.
    Tweens::LocalMove(Target(), _targetPosition, _moveDuration)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { OnMoveComplete.Raise(); });
    Tweens::LocalRotate(Target(), _targetEulerAngles, _moveDuration).SetEase(Ease::Linear);
    // If A lists B and B lists A, the call from B back into A finds A completed and returns, which
    // ends the recursion.
    for (const Ref<ItemDragToMoveSomething>& item : _subItems) {
        if (item) item->MoveToTarget();
    }
    MarkCompleted();
}

void ItemDragToMoveSomething::AddPossiblePositionToTarget() {
    _targetPosition = Target().Position();
    _targetEulerAngles = Target().LocalEulerAngles();
}

void ItemDragToMoveSomething::AddLocalPossiblePositionToTarget() {
    // Both values are in the parent's space, the one in which MoveToTarget tweens.
    _targetPosition = Target().LocalPosition();
    _targetEulerAngles = Target().LocalEulerAngles();
}

}  // namespace Qelta::Template::Organization
