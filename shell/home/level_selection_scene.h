#pragma once

#include "framework/prelude.h"
#include "shell/config/level_data_config.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// The home screen: the pages of levels, Play, and the ways to the settings, the pet, the recurring rewards
/// and their badges. It introduces the daily bonus and then the online-time track, each once, by itself.
class LevelSelectionScene final : public Component {
public:
    static void Describe(Type<LevelSelectionScene>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnLevelSelectionCellSelected(const Asset<LevelDataConfig>& config);
    void OnOnlineRewardUnlocked(bool hasReward);
    void RefreshCountdownGroup();
    void InitFeature();
    void OnDailyBonusFeatureChanged(bool isEnabled);
    void CheckBonuses();

    void OnSettingButtonClick();
    void OnDailyBonusButtonClick();
    void OnOnlineRewardButtonClick();
    void OnLuckyWheelButtonClick();
    void OnMainMenuButtonClick();
    void OnPlayButtonClick();
    static void PlayLevel(const Asset<LevelDataConfig>& config);

    Ref<Button> settingButton;
    Ref<Button> dailyBonusButton;
    Ref<Button> onlineRewardButton;
    Ref<Button> luckyWheelButton;
    Ref<Button> mainMenuButton;
    Ref<Button> playButton;
    Ref<Text> _onlineRewardCountdownText;
    Ref<Object> _countdownGroup;
    Ref<Object> _newDailyBonusBadge;
    Ref<Object> _newOnlineBonusBadge;
};

}  // namespace Qelta::Game
