#include "shell/home/level_selection_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/home/home_banners.h"
#include "shell/home/level_selection_cell.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/rewards/reward_prompts.h"
#include "shell/transitions/level_transition.h"
#include "shell/transitions/scene_transition.h"

namespace Qelta::Game {
namespace {

constexpr auto BannerPlacement = "level_selection";

OnlineRewardResolver* Resolver() {
    GeneralManager& manager = GeneralManager::I();
    return manager.IsInitialized() ? &manager.GetOnlineRewardResolver() : nullptr;
}

void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

/// Where the player goes on: the first level that has a record without stars, else the last.
Asset<LevelDataConfig> LevelToPlay() {
    const LevelManager::Levels& levels = LevelManager::I().Configs();
    for (const Asset<LevelDataConfig>& config : levels) {
        const LevelData* record = UserData::I().GetLevelData(config->ID);
        if (record && record->Star == 0) return config;
    }
    return levels.empty() ? nullptr : levels.back();
}

}  // namespace

void LevelSelectionScene::Describe(Type<LevelSelectionScene>& type) {
    type.Field("settingButton", &LevelSelectionScene::settingButton).Required();
    type.Field("dailyBonusButton", &LevelSelectionScene::dailyBonusButton).Required();
    type.Field("onlineRewardButton", &LevelSelectionScene::onlineRewardButton).Required();
    type.Field("luckyWheelButton", &LevelSelectionScene::luckyWheelButton);
    type.Field("mainMenuButton", &LevelSelectionScene::mainMenuButton);
    type.Field("playButton", &LevelSelectionScene::playButton).Required();
    type.Field("_onlineRewardCountdownText", &LevelSelectionScene::_onlineRewardCountdownText).Required();
    type.Field("_countdownGroup", &LevelSelectionScene::_countdownGroup).Required();
    type.Field("_newDailyBonusBadge", &LevelSelectionScene::_newDailyBonusBadge).Required();
    type.Field("_newOnlineBonusBadge", &LevelSelectionScene::_newOnlineBonusBadge).Required();
}

void LevelSelectionScene::OnCreate() {
    settingButton->OnClick.Add(*this, &LevelSelectionScene::OnSettingButtonClick);
    dailyBonusButton->OnClick.Add(*this, &LevelSelectionScene::OnDailyBonusButtonClick);
    onlineRewardButton->OnClick.Add(*this, &LevelSelectionScene::OnOnlineRewardButtonClick);
    if (luckyWheelButton) luckyWheelButton->OnClick.Add(*this, &LevelSelectionScene::OnLuckyWheelButtonClick);
    if (mainMenuButton) mainMenuButton->OnClick.Add(*this, &LevelSelectionScene::OnMainMenuButtonClick);
    playButton->OnClick.Add(*this, &LevelSelectionScene::OnPlayButtonClick);
    LevelSelectionCell::OnSelected.Add(*this, &LevelSelectionScene::OnLevelSelectionCellSelected);

    HomeBanners::HideRectangles();
    HomeBanners::ShowWhenLoaded(
        *this, BannerPlacement,
        !GameConfig::I().GetBooleanValue(GameConfigKey::AB_TEST_LEVEL_SELECTION_SHOW_MREC));

    UserData::OnDailyBonusRewardStatusUpdate.Add(
        *this, [this](bool isNew) { _newDailyBonusBadge->SetActive(isNew); });
    UserData::OnCurrentOnlineRewardUnlockingChanged.Add(*this, [this](int) { RefreshCountdownGroup(); });
    UserData::OnEnableDailyBonusFeatureChanged.Add(*this, &LevelSelectionScene::OnDailyBonusFeatureChanged);
    UserData::OnEnableOnlineBonusFeatureChanged.Add(
        *this, [this](bool isEnabled) { onlineRewardButton->Self().SetActive(isEnabled); });
    if (OnlineRewardResolver* resolver = Resolver())
        resolver->HasRewardUnlocked.Observe(*this, &LevelSelectionScene::OnOnlineRewardUnlocked);

    RefreshCountdownGroup();
    InitFeature();
}

void LevelSelectionScene::OnStart() {
    SoundManager::I().PlayMusic("Bgm-Home");
    UserData& user = UserData::I();
    OnlineRewardResolver* resolver = Resolver();
    if (resolver && user.IsEnableDailyBonusFeature() && !user.IsEnableOnlineRewardFeature() &&
        !resolver->IsEnable()) {
        resolver->Enable();
        RefreshCountdownGroup();
    }
    CheckBonuses();
}

void LevelSelectionScene::CheckBonuses() {
    UserData& user = UserData::I();
    if (IsDailyBonusDue()) {
        user.SetHasNewDailyBonus(true);
        if (!user.IsEnableDailyBonusFeature() && user.LastTimePlayLevelID() >= 0) OpenDailyBonusSoon(*this);
    }
    const OnlineRewardResolver* resolver = Resolver();
    if (resolver && !user.IsEnableOnlineRewardFeature() && resolver->HasRewardUnlocked.Value())
        IntroduceOnlineRewardsSoon(*this);
}

void LevelSelectionScene::OnOnlineRewardUnlocked(bool hasReward) {
    _newOnlineBonusBadge->SetActive(hasReward);
    if (hasReward && !UserData::I().IsEnableOnlineRewardFeature()) IntroduceOnlineRewardsSoon(*this);
}

void LevelSelectionScene::RefreshCountdownGroup() {
    const OnlineRewardResolver* resolver = Resolver();
    _countdownGroup->SetActive(resolver && resolver->SecondsToNextReward().has_value());
}

void LevelSelectionScene::OnUpdate() {
    const OnlineRewardResolver* resolver = Resolver();
    if (!resolver) return;
    if (const std::optional<int> seconds = resolver->SecondsToNextReward())
        _onlineRewardCountdownText->SetText(TimeFormatExt::ToMinSec(*seconds));
}

void LevelSelectionScene::InitFeature() {
    const UserData& user = UserData::I();
    dailyBonusButton->Self().SetActive(user.IsEnableDailyBonusFeature());
    onlineRewardButton->Self().SetActive(user.IsEnableOnlineRewardFeature());
}

void LevelSelectionScene::OnDailyBonusFeatureChanged(bool isEnabled) {
    dailyBonusButton->Self().SetActive(isEnabled);
    if (!isEnabled || UserData::I().IsEnableOnlineRewardFeature()) return;
    if (OnlineRewardResolver* resolver = Resolver()) {
        resolver->Enable();
        RefreshCountdownGroup();
    }
}

// The ways on.

void LevelSelectionScene::OnLevelSelectionCellSelected(const Asset<LevelDataConfig>& config) {
    if (BaseTransition::Running()) return;
    Click();
    StopRoutines();
    LevelManager::I().SetCurrentConfig(config);
    if (!config->SceneReference.empty())
        LevelTransition::Show(config->SceneReference, LevelTransition::Onward);
}

void LevelSelectionScene::OnPlayButtonClick() {
    Click();
    PlayLevel(LevelToPlay());
}

void LevelSelectionScene::PlayLevel(const Asset<LevelDataConfig>& config) {
    if (!config || config->SceneReference.empty() || BaseTransition::Running()) return;
    LevelManager::I().SetCurrentConfig(config);
    LevelTransition::Show(config->SceneReference, LevelTransition::Onward);
}

void LevelSelectionScene::OnSettingButtonClick() {
    Click();
    UIManager::I().Open(Define::UIName::SETTING_POPUP(
        GameConfig::I().GetBooleanValue(GameConfigKey::AB_TEST_LEVEL_SELECTION_SHOW_MREC)));
}

void LevelSelectionScene::OnDailyBonusButtonClick() {
    Click();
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
    if (BaseTransition::Running()) return;
    Click();
    SceneTransition::Show(Define::SceneName::MAIN_MENU_SCENE);
}

}  // namespace Qelta::Game
