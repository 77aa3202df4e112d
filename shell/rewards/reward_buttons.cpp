/*
 * Keeps the reward buttons, their badges and a countdown in step with the player's record.
 * OnCreate subscribes to the events of UserData and the resolver and sets the buttons from the
 * present state. OnStart then scans the cities, switches the track on if it is due, and asks for
 * the popups that introduce a bonus. The resolver can be had only once GeneralManager is
 * initialized, so each use tests for null.
 */
#include "shell/rewards/reward_buttons.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "services/config/game_config.h"
#include "shell/config/config_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/rewards/reward_prompts.h"

namespace Qelta::Game {
namespace {

OnlineRewardResolver* Resolver() {
    GeneralManager& manager = GeneralManager::I();
    return manager.IsInitialized() ? &manager.GetOnlineRewardResolver() : nullptr;
}

}  // namespace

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
    // The daily badge is set by the day test at the start, and then by the daily bonus popup alone.
    _newDailyBonusBadge->SetActive(false);
    // Has to come before the resolver is observed: Observe reports the current value at once, and
    // hiding the badge afterwards would lose a reward that already waits.
    _newOnlineBonusBadge->SetActive(false);

    UserData::OnDailyBonusRewardStatusUpdate.Add(
        *this, [this](bool isWaiting) { _newDailyBonusBadge->SetActive(isWaiting); });
    UserData::OnCityItemHadChanged.Add(*this, &RewardButtons::CityStatusCheck);
    UserData::OnEnableDailyBonusFeatureChanged.Add(*this, &RewardButtons::OnEnableDailyBonusFeature);
    UserData::OnEnableOnlineBonusFeatureChanged.Add(
        *this, [this](bool isEnabled) { _onlineRewardButton->Self().SetActive(isEnabled); });
    if (OnlineRewardResolver* resolver = Resolver())
        resolver->HasRewardUnlocked.Observe(*this, &RewardButtons::OnOnlineRewardUnlocked);

    RefreshCountdown();
    const UserData& player = UserData::I();
    const bool isLockOff = !GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_LOCK_FEATURE);
    // Decided once, here; nothing else in this class shows or hides the city button.
    _cityButton->Self().SetActive(player.GetCompletedLevelsCount() > 0 || isLockOff);
    _dailyBonusButton->Self().SetActive(player.IsEnableDailyBonusFeature());
    _onlineRewardButton->Self().SetActive(player.IsEnableOnlineRewardFeature());
}

void RewardButtons::OnStart() {
    CityStatusCheck();
    StartTrackIfDue();
    CheckBonuses();
}

void RewardButtons::OnUpdate() {
    RefreshCountdown();
}

// Hides the badge, then shows it again at the first piece that is found but not placed. If a city
// needs 4 and 7, both are found and its record holds only 4, then 7 lights the badge.
void RewardButtons::CityStatusCheck() {
    _newCityBadge->SetActive(false);
    const UserData& player = UserData::I();
    const auto& found = player.CollectedSpecialItem();
    for (const auto& city : ConfigManager::I().GetCityConfigData().Cities()) {
        const auto record = std::ranges::find(player.Cities(), city.ID, &CityData::ID);
        for (const int piece : city.RequirePiece) {
            if (std::ranges::count(found, piece) == 0) continue;
            // A city without a record has had nothing placed, so a found piece of it is enough.
            if (record == player.Cities().end() || std::ranges::count(record->CollectedItem, piece) == 0) {
                _newCityBadge->SetActive(true);
                return;
            }
        }
    }
}

void RewardButtons::OnOnlineRewardUnlocked(bool hasReward) {
    _newOnlineBonusBadge->SetActive(hasReward);
    // Runs for each value that is set, so the popup may be asked for repeatedly until the track's
    // feature is enabled.
    if (hasReward && !UserData::I().IsEnableOnlineRewardFeature()) IntroduceOnlineRewardsSoon(*this);
}

// Each frame, since the track may be switched on or start over from anywhere.
void RewardButtons::RefreshCountdown() {
    const OnlineRewardResolver* resolver = Resolver();
    const std::optional<int> seconds = resolver ? resolver->SecondsToNextReward() : std::nullopt;
    // Hidden without a resolver, while the track is off and when all is unlocked. Zero seconds is
    // still a value, so the countdown stays visible then.
    _onlineRewardCountdown->SetActive(seconds.has_value());
    if (seconds) _onlineRewardCountdownText->SetText(TimeFormatExt::ToMinSec(*seconds));
}

void RewardButtons::OnEnableDailyBonusFeature(bool isEnabled) {
    _dailyBonusButton->Self().SetActive(isEnabled);
    // Enable restarts the track, so a player who already has the online rewards must not get that
    // far.
    if (!isEnabled || UserData::I().IsEnableOnlineRewardFeature()) return;
    if (OnlineRewardResolver* resolver = Resolver()) resolver->Enable();
}

void RewardButtons::StartTrackIfDue() {
    const UserData& player = UserData::I();
    OnlineRewardResolver* resolver = Resolver();
    // Covers a daily bonus that was enabled before this screen began to listen. The IsEnable test
    // matters because the component starts anew with each screen, and another Enable would wipe
    // the day's progress.
    if (!resolver || !player.IsEnableDailyBonusFeature() || player.IsEnableOnlineRewardFeature() ||
        resolver->IsEnable())
        return;
    resolver->Enable();
}

void RewardButtons::CheckBonuses() {
    UserData& player = UserData::I();
    if (IsDailyBonusDue()) {
        player.SetHasNewDailyBonus(true);
        // The popup opens by itself only until the daily bonus is enabled, and not while the last
        // level's ID is negative.
        if (!player.IsEnableDailyBonusFeature() && player.LastTimePlayLevelID() >= 0)
            OpenDailyBonusSoon(*this);
    }
    const OnlineRewardResolver* resolver = Resolver();
    // Whether the daily bonus has been met is tested by the prompt itself, after its delay.
    if (resolver && !player.IsEnableOnlineRewardFeature() && resolver->HasRewardUnlocked.Value())
        IntroduceOnlineRewardsSoon(*this);
}

}  // namespace Qelta::Game
