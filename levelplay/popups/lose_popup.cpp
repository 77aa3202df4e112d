#include "levelplay/popups/lose_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/ads/max_integration.h"
#include "shell/ads/popup_ads.h"
#include "shell/config/define.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {
namespace {

constexpr auto OpenPlacement = "popup_lose_open";
constexpr auto HomePlacement = "popup_lose_level_selection";

}  // namespace

void LosePopup::Describe(Type<LosePopup>& type) {
    type.Base<BasePopup>();
    type.Field("_levelSelectionButton", &LosePopup::_levelSelectionButton).Required();
    type.Field("_replayButton", &LosePopup::_replayButton).Required();
    type.Field("_cityButton", &LosePopup::_cityButton).Required();
    type.Field("_loadingIndicator", &LosePopup::_loadingIndicator);
}

void LosePopup::OnCreate() {
    _levelSelectionButton->OnClick.Add(*this, &LosePopup::OnLevelSelectionButtonClick);
    _replayButton->OnClick.Add(*this, &LosePopup::OnReplayButtonClick);
    _cityButton->OnClick.Add(*this, &LosePopup::OnCityButtonClick);
}

void LosePopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    _hasLeft = false;
    GetCanvasGroup().SetInteractable(true);
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    SoundManager::I().PlaySFX("Sfx-Lose");
    ShowMediumRectangleWhileOpen(*this, OpenPlacement);
}

void LosePopup::OnLevelSelectionButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    GeneralGameManager::I().BackToLevelSelection(HomePlacement, false);
}

void LosePopup::OnReplayButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // The ad can take a while to come, and a second way out meanwhile would race it.
    GetCanvasGroup().SetInteractable(false);
    if (_loadingIndicator) _loadingIndicator->SetActive(true);
    Logistic::MAXIntegration::I().ShowAd(OpenPlacement, Logistic::AdType::Interstitial, {},
                                         WhileAlive(*this, [this] {
                                             CloseSelf();
                                             GeneralGameManager::I().ReplayLevel("popup_lose_replay", false);
                                         }));
}

// The city book isn't in the game yet; its popup would lead on to the level selection when it closes, so the
// button goes there at once.
void LosePopup::OnCityButtonClick() {
    if (std::exchange(_hasLeft, true)) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    GeneralGameManager::I().BackToLevelSelection(HomePlacement, false);
}

void LosePopup::PlayLevel(int levelID) {
    GeneralGameManager::I().GotoLevel(levelID, HomePlacement, WhileAlive(*this, [this] { CloseSelf(); }));
}

}  // namespace Qelta::Game
