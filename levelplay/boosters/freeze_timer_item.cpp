#include "levelplay/boosters/freeze_timer_item.h"

#include "framework/util/delayed_invoke.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/player/time_manager.h"

namespace Qelta::Game {

void FreezeTimerItem::OnEnable() {
    BaseItem::OnEnable();
    // Closing the menu ends the wait; so must a level that starts under an open one.
    GeneralGameManager::I().OnGameStart.WhileEnabled(*this, [this] { StopRoutines(); });
    // A clock stopped for the rest of the level has nothing left to freeze.
    GeneralGameManager::I().OnUseRemoveTimer.WhileEnabled(*this, [this] { SetInteractable(false); });
}

void FreezeTimerItem::Apply() {
    if (GeneralGameManager::I().RemoveTimerUsed) return;
    Spend();
    OnUsed.Raise();
    SetFrozen(true);
    InvokeDelay(*this, FREEZE_TIMER_DURATION, [this] {
        SetFrozen(false);
        OnUseEnded.Raise();
    });
}

void FreezeTimerItem::SetFrozen(bool isFrozen) {
    SetInteractable(!isFrozen && !GeneralGameManager::I().RemoveTimerUsed);
    TimeManager::I().PauseTimer(isFrozen);
}

}  // namespace Qelta::Game
