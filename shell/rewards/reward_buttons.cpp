#include "shell/rewards/reward_buttons.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/util/time/time_utils.h"
#include "services/config/game_config.h"
#include "shell/config/config_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

void RewardButtons::Describe(Type<RewardButtons>& type) {
    type.Field("cityButton", &RewardButtons::_cityButton).Required();
    type.Field("dailyBonusButton", &RewardButtons::_dailyBonusButton).Required();
    type.Field("onlineRewardButton", &RewardButtons::_onlineRewardButton).Required();
    type.Field("_newDailyBonusBadge", &RewardButtons::_newDailyBonusBadge).Required();
    type.Field("_newOnlineBonusBadge", &RewardButtons::_newOnlineBonusBadge).Required();
    type.Field("_newCityBadge", &RewardButtons::_newCityBadge).Required();
    type.Field("_onlineRewardCountdown", &RewardButtons::_onlineRewardCountdown).Required();
    type.Field("_onlineRewardCountdownText", &RewardButtons::_onlineRewardCountdownText).Required();
}

void RewardButtons::OnCreate() {
    UserData::OnDailyBonusRewardStatusUpdate.Add(*this, &RewardButtons::OnDailyBonusRewardStatusUpdate);
    UserData::OnCityItemHadChanged.Add(*this, &RewardButtons::CityStatusCheck);
    UserData::OnEnableDailyBonusFeatureChanged.Add(*this, &RewardButtons::OnEnableDailyBonusFeature);
    UserData::OnEnableOnlineBonusFeatureChanged.Add(*this, &RewardButtons::OnEnableOnlineBonusFeature);

    const UserData& player = UserData::I();
    const bool isLockOff = !GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_LOCK_FEATURE);
    _cityButton->Self().SetActive(player.GetCompletedLevelsCount() > 0 || isLockOff);
    _dailyBonusButton->Self().SetActive(player.IsEnableDailyBonusFeature());
    _onlineRewardButton->Self().SetActive(player.IsEnableOnlineRewardFeature());
    _newDailyBonusBadge->SetActive(false);
    _newOnlineBonusBadge->SetActive(false);
    // The countdown follows the online-time track, which shows it when it runs.
    _onlineRewardCountdown->SetActive(false);
}

void RewardButtons::OnStart() {
    CityStatusCheck();
}

void RewardButtons::CityStatusCheck() {
    _newCityBadge->SetActive(false);
    const UserData& player = UserData::I();
    const auto& found = player.CollectedSpecialItem();
    for (const auto& city : ConfigManager::I().GetCityConfigData().Cities()) {
        const auto record = std::ranges::find(player.Cities(), city.ID, &CityData::ID);
        for (const int piece : city.RequirePiece) {
            if (std::ranges::count(found, piece) == 0) continue;
            if (record == player.Cities().end() || std::ranges::count(record->CollectedItem, piece) == 0) {
                _newCityBadge->SetActive(true);
                return;
            }
        }
    }
}

bool RewardButtons::DailyBonusDayCheck() {
    const DateTime claimed = UserData::I().LastTimeClaimDailyBonus();
    const bool isDue =
        claimed == DateTime() || claimed.ToLocalTime().Date() < TimeUtils::GetCurrentTime(false).Date();
    if (isDue) UserData::I().SetHasNewDailyBonus(true);
    return isDue;
}

void RewardButtons::OnDailyBonusRewardStatusUpdate(bool isWaiting) {
    _newDailyBonusBadge->SetActive(isWaiting);
}

void RewardButtons::OnEnableDailyBonusFeature(bool isEnabled) {
    _dailyBonusButton->Self().SetActive(isEnabled);
}

void RewardButtons::OnEnableOnlineBonusFeature(bool isEnabled) {
    _onlineRewardButton->Self().SetActive(isEnabled);
}

}  // namespace Qelta::Game
