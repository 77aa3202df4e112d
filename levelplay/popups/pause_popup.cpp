/*
 * Halts the countdown and then game time while a pause popup is open, and undoes both when it
 * closes. The base class owns the time handling and the three switches, and passes the three
 * buttons on to the derived popups. Every button handler of both kinds ends up calling CloseSelf,
 * so OnClose is the one place that sets time going again. The level's pause also restores the game
 * state, while the decoration mode's leaves it alone and changes scenes itself.
 */
#include "levelplay/popups/pause_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {
namespace {

constexpr double StopDelay = 0.5;  // seconds of game time

}  // namespace

void BasePausePopup::Describe(Type<BasePausePopup>& type) {
    type.Base<BasePopup>();
    type.Field("_levelSelectionButton", &BasePausePopup::_levelSelectionButton).Required();
    type.Field("_closeButton", &BasePausePopup::_closeButton).Required();
    type.Field("_restartButton", &BasePausePopup::_restartButton).Required();
    type.Field("_vibrationToogle", &BasePausePopup::_vibrationToogle).Required();
    type.Field("_musicToogle", &BasePausePopup::_musicToogle).Required();
    type.Field("_sfxToogle", &BasePausePopup::_sfxToogle).Required();
}

void BasePausePopup::OnCreate() {
    // The lambdas call virtual methods, so each press reaches the handler of the derived popup.
    _levelSelectionButton->OnClick.Add(*this, [this] { OnLevelSelectionButtonClick(); });
    _closeButton->OnClick.Add(*this, [this] { OnCloseButtonClick(); });
    _restartButton->OnClick.Add(*this, [this] { OnRestartButtonClick(); });
    _vibrationToogle->OnValueChanged.Add(*this, &BasePausePopup::OnVibratiooToogleValueChanged);
    _musicToogle->OnValueChanged.Add(*this, &BasePausePopup::OnMusicToogleValueChanged);
    _sfxToogle->OnValueChanged.Add(*this, &BasePausePopup::OnSFXToogleValueChanged);
}

void BasePausePopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // Set without notice, since the change handlers would play a click and write the setting back
    // at each opening.
    _musicToogle->SetOnWithoutNotify(SoundManager::I().MusicStatus());
    _sfxToogle->SetOnWithoutNotify(SoundManager::I().SFXStatus());
    _vibrationToogle->SetOnWithoutNotify(VibrationManager::I().Status());
    ShowMediumRectangleWhileOpen(*this, "popup_pause_restart");
    TimeManager::I().PauseTimer(true);
    // Drops a stop still waiting from an earlier opening, so that only one is ever pending.
    _cts.Cancel();
    _cts = RunTask(Stop());
}

void BasePausePopup::OnClose() {
    BasePopup::OnClose();
    // Must come before the scale is restored. If the popup closes after 0.2 seconds, the stop due
    // at 0.5 would otherwise still come and freeze the game with no popup open.
    _cts.Cancel();
    _cts = {};
    TimeManager::I().PauseTimer(false);
    // Sets normal speed outright, whether or not the stop had been reached.
    Time().SetScale(1);
}

Task<> BasePausePopup::Stop() {
    // Counts game time, which still runs at this point because the scale drops only afterwards.
    co_await Delay(StopDelay);
    Time().SetScale(0);
}

void BasePausePopup::OnVibratiooToogleValueChanged(bool isOn) {
    SoundManager::I().PlaySFX("Sfx-Click");
    VibrationManager::I().SetStatus(isOn);
}

void BasePausePopup::OnMusicToogleValueChanged(bool isOn) {
    SoundManager::I().PlaySFX("Sfx-Click");
    SoundManager::I().SetMusicStatus(isOn);
}

void BasePausePopup::OnSFXToogleValueChanged(bool isOn) {
    // The click is asked for before the switch, while the old setting still holds.
    SoundManager::I().PlaySFX("Sfx-Click");
    SoundManager::I().SetSFXStatus(isOn);
}

// A level's pause.

void PausePopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    // Closing alone only restarts time; the game state has to be set back separately.
    GeneralGameManager::I().CurGameState.SetValue(EGameState::Playing);
    CloseSelf();
}

void PausePopup::OnRestartButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    GeneralGameManager::I().ReplayLevel("popup_lose_replay", true);
}

void PausePopup::OnLevelSelectionButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    GeneralGameManager::I().CurGameState.SetValue(EGameState::Playing);
    GeneralGameManager::I().BackToLevelSelection("in_game_home", false);
    // Records which level was left, by the ID of the level played last.
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::LEVEL_QUIT,
                                            {{"id", UserData::I().LastTimePlayLevelID()}});
    CloseSelf();
}

// The decoration mode's pause.

void PauseFreeModePopup::OnOpen(const ViewParam& param) {
    // Read before the base opens the popup, so the callback is in place when the buttons can be
    // pressed.
    if (const auto* record = param.As<PauseFreeModePopupParam>()) _onBack = record->onBack;
    BasePausePopup::OnOpen(param);
}

void PauseFreeModePopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

void PauseFreeModePopup::OnRestartButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    LevelTransition::Show(Define::SceneName::FREE_MODE_SCENE, LevelTransition::Onward);
}

void PauseFreeModePopup::OnLevelSelectionButtonClick() {
    // Optional, and run before the popup closes and the transition begins, while the room's scene
    // is still there.
    if (_onBack) _onBack();
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    LevelTransition::Show(Define::SceneName::FREE_MODE_SELECTION_SCENE, LevelTransition::Homeward);
}

}  // namespace Qelta::Game
