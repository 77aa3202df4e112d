#pragma once

#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// The entry to the decoration mode: the rooms to choose from, and the buttons that the home screen has too,
/// whose badges and countdown are the `RewardButtons` beside it.
class FreeModeSelectionScene final : public Component {
public:
    static void Describe(Type<FreeModeSelectionScene>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void OnHomeButtonClick();
    void OnSettingButtonClick();
    void OnCityButtonClick();
    void OnDailyBonusButtonClick();
    void OnOnlineRewardButtonClick();
    void OnLevelSelectionCellSelected(const FreeModeConfig::RoomConfig& room);

    Ref<Button> homeButton;
    Ref<Button> settingButton;
    Ref<Button> cityButton;
    Ref<Button> dailyBonusButton;
    Ref<Button> onlineRewardButton;
};

}  // namespace Qelta::Game
