#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// What the home screen and the room selection share about the buttons of the city and the recurring
/// rewards: which are shown, and their badges. Each screen binds the buttons' taps itself.
class RewardButtons final : public Component {
public:
    static void Describe(Type<RewardButtons>& type);

    /// Shows the city badge while a piece that has been found waits to be placed in its city.
    void CityStatusCheck();
    /// Marks the daily bonus as new when none has been claimed today, and says whether it is.
    bool DailyBonusDayCheck();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnDailyBonusRewardStatusUpdate(bool isWaiting);
    void OnEnableDailyBonusFeature(bool isEnabled);
    void OnEnableOnlineBonusFeature(bool isEnabled);

    Ref<Button> _cityButton;
    Ref<Button> _dailyBonusButton;
    Ref<Button> _onlineRewardButton;
    Ref<Object> _newDailyBonusBadge;
    Ref<Object> _newOnlineBonusBadge;
    Ref<Object> _newCityBadge;
    Ref<Object> _onlineRewardCountdown;
    Ref<Text> _onlineRewardCountdownText;
};

}  // namespace Qelta::Game
