/*
 * Ties the win to the end of the level's script. When the last state exits, a celebration ends the
 * play, shows the stars, plays the sound, waits for an open claim popup and only then calls `Win`.
 * Completed drag steps can end the play earlier, but they never win the level. Special items
 * dropped into a box go their own way, and meet the celebration only through the flag that holds
 * it back.
 */
#include "levelplay/flow/game_manager.h"

#include <algorithm>

#include "collections/city/claim_special_item_popup.h"
#include "collections/city/special_item.h"
#include "framework/audio/sound_so.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/steps/state_machine.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "gameplay/steps/waiting_step.h"
#include "levelplay/flow/level_analytics.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

constexpr float SecondsBeforeWinSound = 0.1f;

/// The place in the script of the step that holds `step`, or -1 outside it.
int PlaceInScript(const Object& script, const Component& step) {
    // Climbs from the step to the direct child of the script that contains it. A step nested at
    // any depth under the script's third child gives 2.
    for (const Object* object = &step.Self(); object; object = object->Parent()) {
        if (object->Parent() == &script) return object->SiblingIndex();
    }
    return -1;
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Base<BaseGameManager_StepActionRW>();
    type.Field("_starVFX", &GameManager::_starVFX);
    type.Field("_winSoundSO", &GameManager::_winSoundSO);
    type.Field("autoChangeGameStateToFreeTimeBeforeWin",
               &GameManager::autoChangeGameStateToFreeTimeBeforeWin);
    type.Field("bgm", &GameManager::bgm);
    type.Field("_specialItems", &GameManager::_specialItems);
}

void GameManager::OnCreate() {
    // Any call of `CheckWin` stops at this hook, which leaves `Celebrate` to call `Win` directly.
    _hookCheckWin = [] { return false; };
    for (auto* bag : FindAllInWorld<BagThrowItemController>(Inactive::Include)) bag->Init();
    if (autoChangeGameStateToFreeTimeBeforeWin) EndPlayWithTheDragSteps();
    BaseGameManager_StepActionRW::OnCreate();
}

void GameManager::EndPlayWithTheDragSteps() {
    const auto steps = FindAllInWorld<Step_DragSomethingIntoBox>(Inactive::Include);
    if (WaitsForThePlayerAfter(steps)) return;
    for (Step_DragSomethingIntoBox* step : steps) {
        // The count is captured by value, as the list is gone when the steps complete. With three
        // steps, the third completion ends the play; with none, nothing is added and the play ends
        // with the script.
        step->OnComplete.Add(*this, [this, count = steps.size()] {
            if (++_dragStepCompleteCount == count) Enter(EGameState::FreeTimeBeforeWin);
        });
    }
}

bool GameManager::WaitsForThePlayerAfter(const std::vector<Step_DragSomethingIntoBox*>& dragSteps) const {
    if (!_stateMachine) return false;
    const Object& script = _stateMachine->Self();
    // Stays -1 when no drag step lies in the script, and then any waiting step inside it counts as
    // later.
    int lastDrag = -1;
    for (const Step_DragSomethingIntoBox* step : dragSteps)
        lastDrag = std::max(lastDrag, PlaceInScript(script, *step));
    return std::ranges::any_of(FindAllInWorld<WaitingStep>(Inactive::Include), [&](const WaitingStep* step) {
        // With drag steps at places 1 and 4, a waiting step at 5 counts, but one at 3 or 4
        // doesn't. One outside the script gives -1 and never counts.
        return PlaceInScript(script, *step) > lastDrag;
    });
}

void GameManager::OnStart() {
    // Before the script starts, which may be over at once.
    _stateMachine->OnLastStateExited.Add(*this, [this] { RunTask(Celebrate()); });
    for (const Ref<SpecialItem>& item : _specialItems)
        item->onSpecialItemDropIntoBox.Add(*this, &GameManager::OnSpecialItemDropIntoBox);
    BaseGameManager_StepActionRW::OnStart();
    // Replaces whatever delay the field was loaded with.
    _secondsToDelayShowPopupWin = 1;
}

Task<> GameManager::Celebrate() {
    Enter(EGameState::FreeTimeBeforeWin);
    if (_starVFX) _starVFX->SetActive(true);
    co_await Delay(SecondsBeforeWinSound);
    if (_winSoundSO) _winSoundSO->PlaySFX();
    // Passes at once when no popup is open; otherwise the win is held until the popup's close
    // callback clears the flag.
    co_await Until([this] { return !_isClaimingSpecialItem; });
    Win();
}

void GameManager::OnSpecialItemDropIntoBox(int id) {
    const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
    const auto found = std::ranges::find(pieces, id, &CityConfigData::SpecialItemConfig::ID);
    // An unknown id or a refused claim leaves before the flag is set, so the win has nothing to
    // wait for.
    if (found == pieces.end() || !UserData::I().ClaimSpecialItem(id)) return;
    // Set before the popup opens: were it set afterwards, a popup that closed at once would leave
    // the flag on and the win waiting forever.
    _isClaimingSpecialItem = true;
    UIManager::I().Open(
        Define::UIName::CLAIM_SPECIAL_ITEM,
        ClaimSpecialItemPopupParam{.specialItemConfig = *found,
                                   .close = WhileAlive(*this, [this] { _isClaimingSpecialItem = false; })});
    LevelAnalytics::ReportSpecialItem();
}

}  // namespace Qelta::Game
