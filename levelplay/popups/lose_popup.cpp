/*
 * Offers three ways on from a lost level: the level selection, a replay after an interstitial ad,
 * and the city popup. The first closes this popup at once, the replay closes it when the ad call
 * reports back, and the city way keeps it open underneath until a level starts or the player goes
 * home. Each opening resets what the last one left, as the same popup can be opened again.
 */
#include "levelplay/popups/lose_popup.h"

#include "collections/city/city_popup.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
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
    // A replay switches the buttons off and does not switch them on again, so the next opening has
    // to.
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

// The lose popup stays open below the city popup; leaving that by its back button goes home.
void LosePopup::OnCityButtonClick() {
    // The first press finds false and goes on; a quick second one finds true and stops here, so
    // the city popup is opened once.
    if (std::exchange(_hasLeft, true)) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    // This popup stays open below, so its rectangle ad is taken away by hand and not left to the
    // closing.
    Logistic::MAXIntegration::I().HideAd(Logistic::AdType::MediumRectangle);
    CityPopupParams cities;
    cities.playLevel = WhileAlive(*this, [this](int levelID) { PlayLevel(levelID); });
    cities.close = WhileAlive(*this, [this] {
        // The popup may have been closed in the meantime, and is then not closed a second time.
        if (Self().IsActive()) CloseSelf();
        UIManager::I().Close(Define::UIName::CITY_POPUP);
        LevelTransition::Show(Define::SceneName::LEVEL_SELECTION_SCENE, LevelTransition::Onward);
    });
    UIManager::I().Open(Define::UIName::CITY_POPUP, cities);
}

// The city popup goes with the lose popup, so that neither is left over the level.
void LosePopup::PlayLevel(int levelID) {
    // Both popups are closed from the callback and not at the press, so they stay up until
    // GotoLevel calls back. The callback is dropped if this popup is gone by then.
    GeneralGameManager::I().GotoLevel(levelID, HomePlacement, WhileAlive(*this, [this] {
                                          UIManager::I().Close(Define::UIName::CITY_POPUP);
                                          if (Self().IsActive()) CloseSelf();
                                      }));
}

}  // namespace Qelta::Game
