#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// What the home screen and the room selection share about the buttons of the city and the recurring
/// rewards: which are shown, their badges, the countdown to the next gift of the track, and the popups that
/// introduce the daily bonus and then the track, each once, by themselves. Each screen binds the buttons'
/// taps itself.
class RewardButtons final : public Component {
public:
    static void Describe(Type<RewardButtons>& type);

    /// Shows the city badge while a piece that has been found waits to be placed in its city.
    void CityStatusCheck();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnOnlineRewardUnlocked(bool hasReward);
    void RefreshCountdown();
    void OnEnableDailyBonusFeature(bool isEnabled);
    /// Switches the track on for a player who has met the daily bonus but not yet the track.
    void StartTrackIfDue();
    void CheckBonuses();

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
