#pragma once

#include "framework/prelude.h"
#include "shell/config/level_data_config.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// The home screen: the pages of levels, Play, and the ways to the settings, the city, the city book, the
/// rooms, the pet and the recurring rewards. Their badges, the countdown of the track and the popups that
/// introduce the rewards are the `RewardButtons` beside it.
class LevelSelectionScene final : public Component {
public:
    static void Describe(Type<LevelSelectionScene>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void OnLevelSelectionCellSelected(const Asset<LevelDataConfig>& config);
    void OnSettingButtonClick();
    void OnCityButtonClick();
    void OnDailyBonusButtonClick();
    void OnOnlineRewardButtonClick();
    void OnLuckyWheelButtonClick();
    void OnMainMenuButtonClick();
    void OnPlayButtonClick();
    void OnFreeModeButtonClick();
    void OnCollectionButtonClick();

    Ref<Button> settingButton;
    Ref<Button> cityButton;
    Ref<Button> dailyBonusButton;
    Ref<Button> onlineRewardButton;
    Ref<Button> luckyWheelButton;
    Ref<Button> mainMenuButton;
    Ref<Button> playButton;
    Ref<Button> freeMode;
    Ref<Button> collectionButton;
};

}  // namespace Qelta::Game
