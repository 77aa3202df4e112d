/*
 * Moves the player along a track of rewards by online time. FeedProgress sets the fraction reached
 * toward the next reward, setting it runs UnlockWhenDue, and a full fraction adds one to the
 * unlock count. The count, the claims and the day last played are in UserData and the durations in
 * the config, so the object itself holds only its switch and what others observe.
 */
#include "shell/rewards/online_reward_resolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/util/time/time_utils.h"
#include "shell/config/config_manager.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/reward_prompts.h"

namespace Qelta::Game {
namespace {

const std::vector<Asset<OnlineRewardConfigData>>& Track() {
    return ConfigManager::I().GetOnlineRewardConfigData();
}

int TrackLength() {
    return static_cast<int>(Track().size());
}

/// The rewards unlocked today, within the track: a save may count more than a shortened track holds.
int UnlockedCount() {
    return std::clamp(UserData::I().CurrentOnlineRewardUnlocking(), 0, TrackLength());
}

/// The online time at which the reward before `index` unlocked; 0 before the first.
float ThresholdBefore(int index) {
    // Durations count from the start of the track, not from the reward before: with 60 and 180,
    // the second takes 120 more seconds.
    return index > 0 ? static_cast<float>(Track()[index - 1]->Duration) : 0.f;
}

void RestartTrack() {
    UserData& user = UserData::I();
    user.SetCurrentOnlineRewardUnlocking(0);
    user.SetTotalOnlinePlayTime(0);
    user.ClearOnlineRewardClaimed();
    TimeManager::I().ResetOnlineRewardTimer();
}

}  // namespace

OnlineRewardResolver::OnlineRewardResolver(bool isEnabled) : _isEnable(isEnabled) {
    UserData& user = UserData::I();
    // Must be tested before the date is stamped below, or no start would ever look like a new day.
    if (IsBeforeToday(user.LastTimePlayApp())) {
        RestartTrack();
    } else {
        // The time gathered toward the next reward in the last run is lost.
        user.SetTotalOnlinePlayTime(ThresholdBefore(UnlockedCount()));
    }
    user.SetLastTimePlayApp(TimeUtils::GetCurrentTime());
    CurrentProgress.Observe(*this, &OnlineRewardResolver::UnlockWhenDue);
    if (_isEnable) HasRewardUnlocked.SetValue(!WaitingRewards().empty());
}

void OnlineRewardResolver::Enable() {
    // Wipes the day's unlocks and claims even if the switch was already on, so callers test first
    // when progress has to survive.
    _isEnable = true;
    RestartTrack();
}

void OnlineRewardResolver::Resume() {
    if (std::exchange(_isEnable, true)) return;
    HasRewardUnlocked.SetValue(!WaitingRewards().empty());
}

bool OnlineRewardResolver::IsUnlocking() const {
    return _isEnable && UserData::I().CurrentOnlineRewardUnlocking() < TrackLength();
}

std::optional<int> OnlineRewardResolver::SecondsToNextReward() const {
    if (!IsUnlocking()) return std::nullopt;
    const int next = Track()[std::max(0, UserData::I().CurrentOnlineRewardUnlocking())]->Duration;
    // Cutting off the fraction keeps the countdown from ending early: at 59.9 of 60 seconds it
    // still says 1.
    const auto online = static_cast<int>(TimeManager::I().RealTimeOnlineDuration());
    return std::max(0, next - online);
}

std::vector<int> OnlineRewardResolver::WaitingRewards() {
    std::vector<int> waiting;
    const std::vector<int>& claimed = UserData::I().OnlineRewardClaimed();
    for (int index = 0; index < UnlockedCount(); ++index) {
        if (std::ranges::find(claimed, index) == claimed.end()) waiting.push_back(index);
    }
    return waiting;
}

void OnlineRewardResolver::FeedProgress() {
    if (!IsUnlocking()) return;
    const int index = std::max(0, UserData::I().CurrentOnlineRewardUnlocking());
    const float previous = ThresholdBefore(index);
    const auto next = static_cast<float>(Track()[index]->Duration);
    float progress = 0;
    if (next != previous) {
        // Between 60 and 180, an online time of 90 gives 0.25.
        progress =
            std::clamp((TimeManager::I().RealTimeOnlineDuration() - previous) / (next - previous), 0.f, 1.f);
    }
    // Observers run inside this call, so the unlock count may have risen by the time it returns.
    CurrentProgress.SetValue(progress);
}

void OnlineRewardResolver::UnlockWhenDue(float progress) {
    if (progress < 1 || !IsUnlocking()) return;
    UserData& user = UserData::I();
    const int index = std::max(0, user.CurrentOnlineRewardUnlocking());
    OnUnlockReward.Raise(index);
    user.SetCurrentOnlineRewardUnlocking(index + 1);
    // Set after the count has risen, so that an observer who asks for WaitingRewards finds the new
    // one.
    HasRewardUnlocked.SetValue(true);
}

bool OnlineRewardResolver::RestartOnNewDay() {
    UserData& user = UserData::I();
    if (!IsBeforeToday(user.LastTimePlayApp())) return false;
    RestartTrack();
    user.SetLastTimePlayApp(TimeUtils::GetCurrentTime());
    return true;
}

}  // namespace Qelta::Game
