/*
 * Plays a door's opening and closing and reports taps on it through events. Play prefers an
 * animator and falls back on a tween of the local position. The sorting order is kept in the
 * sprite renderer beside it, not in a field here.
 */
#include "gameplay/boxes/door_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "gameplay/boxes/box_have_door_controller.h"

namespace Qelta::Template::Organization {

void DoorController::Describe(Type<DoorController>& type) {
    type.Field("_sfxSound", &DoorController::_sfxSound);
    type.Field("_canSetSortingOrder", &DoorController::_canSetSortingOrder);
    type.Field("_closedLocalPosition", &DoorController::_closedLocalPosition);
    type.Field("_openedLocalPosition", &DoorController::_openedLocalPosition);
    type.Field("_moveDuration", &DoorController::_moveDuration);
    type.Requires<SpriteRenderer>();
}

void DoorController::OnCreate() {
    // The box changes state after this maximum, so a slide must not outlast it: 0.8 becomes 0.5,
    // while 0.4 is kept.
    _moveDuration = std::min(_moveDuration, BoxHaveDoorController::MAX_ANIMATION_DURATION);
}

void DoorController::OnFingerTap() {
    OnClickOnDoor.Raise(*this);
    OnClick.Raise(*this);
}

int DoorController::GetSortingOder() const {
    return Sibling<SpriteRenderer>().SortingOrder();
}

int DoorController::SetSortingOrder(int soringOrder) {
    Sibling<SpriteRenderer>().SetSortingOrder(soringOrder);
    return soringOrder;
}

void DoorController::Play(std::string_view trigger, Vec3 localPosition) {
    if (auto* animator = Self().Find<Animator>()) {
        animator->SetTrigger(trigger);
        // With an animator, the positions and the duration go unused.
        return;
    }
    _tweeen.Kill();
    _tweeen = Tweens::LocalMove(Self(), localPosition, _moveDuration);
}

}  // namespace Qelta::Template::Organization
