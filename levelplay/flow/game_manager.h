#pragma once

#include "levelplay/flow/base_game_manager_step_action_rw.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

class SpecialItem;

/// The manager that the game's levels use: the level is won when its script ends, and in no other way.
class GameManager : public BaseGameManager_StepActionRW {
public:
    static void Describe(Type<GameManager>& type);

protected:
    std::string MusicIdentifier() const override { return bgm; }
    bool CheckAllItemInTheBoxToWin() const override { return false; }
    bool CheckAllItemStatusToWin() const override { return false; }

    void OnCreate() override;
    void OnStart() override;

private:
    void EndPlayWithTheDragSteps();
    Task<> Celebrate();
    /// A piece of a city was put into a box: new ones are claimed, and shown while the level waits.
    void OnSpecialItemDropIntoBox(int id);

    Ref<Object> _starVFX;
    Asset<SoundSO> _winSoundSO;
    bool autoChangeGameStateToFreeTimeBeforeWin = true;
    std::string bgm = "Bgm-Feel";
    std::vector<Ref<SpecialItem>> _specialItems;
    size_t _dragStepCompleteCount = 0;
    bool _isClaimingSpecialItem = false;  // the win waits while it is set
};

}  // namespace Qelta::Game
