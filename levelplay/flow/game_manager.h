#pragma once

#include <vector>

#include "levelplay/flow/base_game_manager_step_action_rw.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {
class Step_DragSomethingIntoBox;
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
    /// Once every drag step is complete, the play ends early: clocks, drag and taps stop. Not in a level
    /// whose script waits for the player after its last drag step, which the stopped finger would leave
    /// stuck there: its play ends with the script, as every level's does.
    void EndPlayWithTheDragSteps();
    bool WaitsForThePlayerAfter(
        const std::vector<Template::Organization::Step_DragSomethingIntoBox*>& dragSteps) const;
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
