#pragma once

#include "framework/singleton/singleton_mono.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

/// Counts a level's wrong moves against its budget.
class GameRWActionManager final : public SingletonMono<GameRWActionManager> {
public:
    /// Raised by the move that spends the budget, and not by further ones.
    static inline Event<> OnEndOfWrong;
    /// With the count and the budget, whenever the count is set or confirmed.
    static inline Event<int, int> OnCountWrong;

    void Init(int numWrong);
    void ResetRightWrong();
    void ActionWrong(const Asset<SoundSO>& sound = {});
    void ActionRight(const Asset<SoundSO>& sound = {});

private:
    int _numWrong = 0;
    int _countWrong = 0;
};

/// Lets a level's action lists reach `GameRWActionManager`, which is no part of their scene.
class GameRWAction final : public Component {
public:
    static void Describe(Type<GameRWAction>& type);

private:
    void ActionWrong() { GameRWActionManager::I().ActionWrong(_wrongSound); }
    void ActionRight() { GameRWActionManager::I().ActionRight(_rightSound); }

    Asset<SoundSO> _wrongSound;
    Asset<SoundSO> _rightSound;
};

}  // namespace Qelta::Game
