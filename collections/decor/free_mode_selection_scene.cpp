/*
 * Runs the room selection screen by joining its buttons and the room cards to popups and scene
 * changes. OnCreate subscribes the handlers, and every handler plays the click sound before it
 * acts. Home leads back to level selection, the setting, daily bonus and online reward buttons
 * open popups, and the city button hands over to OpenCityPopupToPlay. A tapped room arrives
 * through the cells' static event; its id goes to FreeModeManager, and then the transition to the
 * editor begins.
 */
#include "collections/decor/free_mode_selection_scene.h"

#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_selection_cell.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/ads/admob_integration.h"
#include "services/ads/max_integration.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/home/play_level.h"
#include "shell/rewards/reward_buttons.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {
namespace {

// Shared by all the handlers below, so the sound's name is kept in one place.
void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

}  // namespace

void FreeModeSelectionScene::Describe(Type<FreeModeSelectionScene>& type) {
    type.Field("homeButton", &FreeModeSelectionScene::homeButton).Required();
    type.Field("settingButton", &FreeModeSelectionScene::settingButton).Required();
    type.Field("cityButton", &FreeModeSelectionScene::cityButton).Required();
    type.Field("dailyBonusButton", &FreeModeSelectionScene::dailyBonusButton).Required();
    type.Field("onlineRewardButton", &FreeModeSelectionScene::onlineRewardButton).Required();
    type.Requires<RewardButtons>();
}

void FreeModeSelectionScene::OnCreate() {
    homeButton->OnClick.Add(*this, &FreeModeSelectionScene::OnHomeButtonClick);
    settingButton->OnClick.Add(*this, &FreeModeSelectionScene::OnSettingButtonClick);
    cityButton->OnClick.Add(*this, &FreeModeSelectionScene::OnCityButtonClick);
    dailyBonusButton->OnClick.Add(*this, &FreeModeSelectionScene::OnDailyBonusButtonClick);
    onlineRewardButton->OnClick.Add(*this, &FreeModeSelectionScene::OnOnlineRewardButtonClick);
    // The event is static, so this one subscription covers every cell, including those on pages
    // that the grid creates later.
    FreeModeSelectionCell::OnSelected.Add(*this, &FreeModeSelectionScene::OnLevelSelectionCellSelected);
    // Both ad integrations are told to hide the medium rectangle, so it does not matter here which
    // of them was showing it.
    Logistic::MAXIntegration::I().HideAd(Logistic::AdType::MediumRectangle);
    Logistic::AdMobIntegration::I().HideAd(Logistic::AdType::MediumRectangle);
}

void FreeModeSelectionScene::OnStart() {
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::FREE_MODE_OPEN);
    SoundManager::I().PlayMusic("Bgm-Home");
}

void FreeModeSelectionScene::OnHomeButtonClick() {
    Click();
    LevelTransition::Show(Define::SceneName::LEVEL_SELECTION_SCENE, LevelTransition::Homeward);
}

void FreeModeSelectionScene::OnSettingButtonClick() {
    Click();
    // The flag is read at each tap rather than kept, so a changed value counts from the next
    // opening of the popup.
    const bool isMRec = GameConfig::I().GetBooleanValue(GameConfigKey::AB_TEST_LEVEL_SELECTION_SHOW_MREC);
    UIManager::I().Open(Define::UIName::SETTING_POPUP(isMRec));
}

void FreeModeSelectionScene::OnCityButtonClick() {
    Click();
    OpenCityPopupToPlay();
}

void FreeModeSelectionScene::OnDailyBonusButtonClick() {
    Click();
    UIManager::I().Open(Define::UIName::DAILY_BONUS_POPUP);
}

void FreeModeSelectionScene::OnOnlineRewardButtonClick() {
    Click();
    UIManager::I().Open(Define::UIName::ONLINE_REWARD_POPUP);
}

void FreeModeSelectionScene::OnLevelSelectionCellSelected(const FreeModeConfig::RoomConfig& room) {
    Click();
    // The room must be set before the transition starts, since the scene is opened by name alone
    // and the call carries no room.
    FreeModeManager::I().SetCurrentRoom(room.id);
    LevelTransition::Show(Define::SceneName::FREE_MODE_SCENE, LevelTransition::Onward);
}

}  // namespace Qelta::Game
