/*
 * Runs the home screen: it connects the buttons and the cells to their handlers, starts the
 * banners and the music, and leads on to levels, other scenes and popups. A level is entered by a
 * tap on its cell or by Play, which picks the level itself. Either way it becomes the manager's
 * current level before the transition to its scene starts. Popups open through `UIManager`, and
 * the other screens are reached by a transition.
 */
#include "shell/home/level_selection_scene.h"

#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/home/home_banners.h"
#include "shell/home/level_selection_cell.h"
#include "shell/home/play_level.h"
#include "shell/player/user_data.h"
#include "shell/rewards/reward_buttons.h"
#include "shell/transitions/level_transition.h"
#include "shell/transitions/scene_transition.h"

namespace Qelta::Game {
namespace {

constexpr auto BannerPlacement = "level_selection";

void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

/// Where the player goes on: the first level that has a record without stars, else the last.
Asset<LevelDataConfig> LevelToPlay() {
    const LevelManager::Levels& levels = LevelManager::I().Configs();
    for (const Asset<LevelDataConfig>& config : levels) {
        const LevelData* record = UserData::I().GetLevelData(config->ID);
        // A level without a record is passed over, not taken as one with no stars. With records of
        // 3 stars, 0 stars and none at all, the second level is chosen.
        if (record && record->Star == 0) return config;
    }
    return levels.empty() ? nullptr : levels.back();
}

}  // namespace

void LevelSelectionScene::Describe(Type<LevelSelectionScene>& type) {
    type.Field("settingButton", &LevelSelectionScene::settingButton).Required();
    type.Field("cityButton", &LevelSelectionScene::cityButton).Required();
    type.Field("dailyBonusButton", &LevelSelectionScene::dailyBonusButton).Required();
    type.Field("onlineRewardButton", &LevelSelectionScene::onlineRewardButton).Required();
    // This button and the main menu's may be missing from a layout, so `OnCreate` tests both
    // before it connects them.
    type.Field("luckyWheelButton", &LevelSelectionScene::luckyWheelButton);
    type.Field("mainMenuButton", &LevelSelectionScene::mainMenuButton);
    type.Field("playButton", &LevelSelectionScene::playButton).Required();
    type.Field("freeMode", &LevelSelectionScene::freeMode).Required();
    type.Field("collectionButton", &LevelSelectionScene::collectionButton).Required();
    type.Requires<RewardButtons>();
}

void LevelSelectionScene::OnCreate() {
    settingButton->OnClick.Add(*this, &LevelSelectionScene::OnSettingButtonClick);
    cityButton->OnClick.Add(*this, &LevelSelectionScene::OnCityButtonClick);
    dailyBonusButton->OnClick.Add(*this, &LevelSelectionScene::OnDailyBonusButtonClick);
    onlineRewardButton->OnClick.Add(*this, &LevelSelectionScene::OnOnlineRewardButtonClick);
    if (luckyWheelButton) luckyWheelButton->OnClick.Add(*this, &LevelSelectionScene::OnLuckyWheelButtonClick);
    if (mainMenuButton) mainMenuButton->OnClick.Add(*this, &LevelSelectionScene::OnMainMenuButtonClick);
    playButton->OnClick.Add(*this, &LevelSelectionScene::OnPlayButtonClick);
    freeMode->OnClick.Add(*this, &LevelSelectionScene::OnFreeModeButtonClick);
    collectionButton->OnClick.Add(*this, &LevelSelectionScene::OnCollectionButtonClick);
    // The event is static and shared by all cells, so the screen needs no list of them and also
    // hears cells that are made later.
    LevelSelectionCell::OnSelected.Add(*this, &LevelSelectionScene::OnLevelSelectionCellSelected);

    // Rectangles left by a popup go first, then the banner is asked for. The collapsible banner is
    // wanted only while the A/B switch for the medium rectangle is off, hence the negation in the
    // call.
    HomeBanners::HideRectangles();
    HomeBanners::ShowWhenLoaded(
        *this, BannerPlacement,
        !GameConfig::I().GetBooleanValue(GameConfigKey::AB_TEST_LEVEL_SELECTION_SHOW_MREC));
}

void LevelSelectionScene::OnStart() {
    SoundManager::I().PlayMusic("Bgm-Home");
}

// The ways on.

void LevelSelectionScene::OnLevelSelectionCellSelected(const Asset<LevelDataConfig>& config) {
    // Tested before the sound and before the current level changes, so a tap during a transition
    // has no effect at all.
    if (BaseTransition::Running()) return;
    Click();
    // The banner routines were started on this component, so this ends them too; otherwise the
    // wait or the refresh could still bring up a banner while the level opens.
    StopRoutines();
    // Also remembered in the save through the manager, even for a level without a scene reference,
    // which then opens nothing.
    LevelManager::I().SetCurrentConfig(config);
    if (!config->SceneReference.empty())
        LevelTransition::Show(config->SceneReference, LevelTransition::Onward);
}

void LevelSelectionScene::OnPlayButtonClick() {
    Click();
    const Asset<LevelDataConfig> config = LevelToPlay();
    // All three checks come before the current level is set, so a refused tap leaves it and the
    // save unchanged. The empty config, which an empty catalogue gives, must be tested before its
    // scene reference is read.
    if (!config || config->SceneReference.empty() || BaseTransition::Running()) return;
    LevelManager::I().SetCurrentConfig(config);
    // Goes by the scene the level names; its ID isn't passed along, only set as current in the
    // line before.
    LevelTransition::Show(config->SceneReference, LevelTransition::Onward);
}

void LevelSelectionScene::OnCityButtonClick() {
    Click();
    OpenCityPopupToPlay();
}

void LevelSelectionScene::OnFreeModeButtonClick() {
    Click();
    // Leaves for a fixed scene with the same transition as a level, but without touching the
    // current level.
    LevelTransition::Show(Define::SceneName::FREE_MODE_SELECTION_SCENE, LevelTransition::Onward);
}

void LevelSelectionScene::OnCollectionButtonClick() {
    Click();
    LevelTransition::Show(Define::SceneName::COLLECTION_SCENE, LevelTransition::Onward);
}

void LevelSelectionScene::OnSettingButtonClick() {
    Click();
    // The popup's name depends on the same A/B switch that decides on the collapsible banner in
    // `OnCreate`, so both follow one setting.
    UIManager::I().Open(Define::UIName::SETTING_POPUP(
        GameConfig::I().GetBooleanValue(GameConfigKey::AB_TEST_LEVEL_SELECTION_SHOW_MREC)));
}

void LevelSelectionScene::OnDailyBonusButtonClick() {
    Click();
    // The reward handlers only open their popups; no transition starts, and this component's
    // routines go on.
    UIManager::I().Open(Define::UIName::DAILY_BONUS_POPUP);
}

void LevelSelectionScene::OnOnlineRewardButtonClick() {
    Click();
    UIManager::I().Open(Define::UIName::ONLINE_REWARD_POPUP);
}

void LevelSelectionScene::OnLuckyWheelButtonClick() {
    Click();
    UIManager::I().Open(Define::UIName::LUCKY_WHEEL_POPUP);
}

void LevelSelectionScene::OnMainMenuButtonClick() {
    // As with the cells, a tap during a transition is dropped without a sound.
    if (BaseTransition::Running()) return;
    Click();
    // The main menu is reached by the plain scene transition, not by the one that the levels and
    // the other screens use.
    SceneTransition::Show(Define::SceneName::MAIN_MENU_SCENE);
}

}  // namespace Qelta::Game
