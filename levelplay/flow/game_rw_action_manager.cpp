/*
 * Keeps a running count of wrong moves and raises an event when it meets the limit given to Init,
 * while a right move only repeats the current count to the listeners.
 */
#include "levelplay/flow/game_rw_action_manager.h"

#include "framework/audio/sound_so.h"

namespace Qelta::Game {

void GameRWActionManager::Init(int numWrong) {
    _numWrong = numWrong;
    ResetRightWrong();
}

void GameRWActionManager::ResetRightWrong() {
    _countWrong = 0;
    OnCountWrong.Raise(_countWrong, _numWrong);
}

void GameRWActionManager::ActionWrong(const Asset<SoundSO>& sound) {
    if (sound) sound->PlaySFX();
    OnCountWrong.Raise(++_countWrong, _numWrong);
    // Tested after the count has gone out, so listeners see 3 of 3 before the end.
    if (_countWrong == _numWrong) OnEndOfWrong.Raise();
}

void GameRWActionManager::ActionRight(const Asset<SoundSO>& sound) {
    if (sound) sound->PlaySFX();
    OnCountWrong.Raise(_countWrong, _numWrong);
}

void GameRWAction::Describe(Type<GameRWAction>& type) {
    type.Field("_wrongSound", &GameRWAction::_wrongSound);
    type.Field("_rightSound", &GameRWAction::_rightSound);
    type.Operation("ActionWrong", &GameRWAction::ActionWrong);
    type.Operation("ActionRight", &GameRWAction::ActionRight);
}

}  // namespace Qelta::Game
