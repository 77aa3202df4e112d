/*
 * Counts game time without progress and raises OnBeginIdle when the count reaches the duration.
 * InitTimer connects the progress signals to RefreshTimer, which ends the idle time, and
 * StartTimer arms the count that OnUpdate advances. StopTimer drops the listeners and the
 * duration, so a new level needs InitTimer and then StartTimer.
 */
#include "levelplay/flow/idle_manager.h"

#include "engine/input/input.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/drag_item_out_of_area.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_status.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "gameplay/steps/state_machine.h"

namespace Qelta::Game {

using namespace Template::Organization;

template <class T, class Signal>
void IdleManager::Watch(Signal signal, Inactive inactive) {
    for (T* source : FindAllInWorld<T>(inactive))
        (source->*signal).Add(*_watcher, [this] { RefreshTimer(); });
}

void IdleManager::InitTimer(float duration) {
    _duration = duration;
    // Replaces a former watcher, whose listeners end with it, so that a repeated InitTimer doesn't
    // connect them twice.
    _watcher.emplace();
    Watch<BoxController>(&BoxController::OnAllItemsDropIntoSelf);
    Watch<IItemStatus>(&IItemStatus::OnCompleted);  // the fades among them
    Watch<StateMachine>(&StateMachine::OnStateExited);
    Watch<ItemDragIntoBoxController>(&ItemDragIntoBoxController::OnDropInsideTheBox);
    Watch<DragItemOutOfArea>(&DragItemOutOfArea::OnRemoved);
    Watch<ItemRotateToMix>(&ItemRotateToMix::OnCompleted, Inactive::Skip);
    Watch<ItemDragToChangeScale>(&ItemDragToChangeScale::OnCompleted, Inactive::Skip);
    Watch<ItemDragToSplit>(&ItemDragToSplit::OnCompleted, Inactive::Skip);

    Input().OnFingerDown.Add(*_watcher, [this] { SetTouching(true); });
    Input().OnFingerUp.Add(*_watcher, [this] { SetTouching(false); });
}

void IdleManager::StartTimer() {
    _isIdle = false;
    _isCounting = true;
    _isPaused = false;
    _currentDuration = 0;
}

void IdleManager::StopTimer() {
    _isCounting = _isPaused = _isTouching = false;
    // Raises OnEndIdle if the player was idle, so that no listener is left in the idle state.
    RefreshTimer();
    _duration = 0;
    _watcher.reset();
}

void IdleManager::RefreshTimer() {
    if (std::exchange(_isIdle, false)) OnEndIdle.Raise();
    _currentDuration = 0;
}

void IdleManager::SetTouching(bool isTouching) {
    _isTouching = isTouching;
    // Restarted on press and on release: with a duration of 10, a finger lifted at second 8 puts
    // the idle time off to second 18.
    _currentDuration = 0;
}

void IdleManager::OnUpdate() {
    if (!_isCounting || _isPaused || _isTouching || _isIdle) return;
    _currentDuration += Time().Delta();
    if (_currentDuration < _duration) return;
    _isIdle = true;
    OnBeginIdle.Raise();
}

}  // namespace Qelta::Game
