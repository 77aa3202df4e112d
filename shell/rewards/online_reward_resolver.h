#pragma once

#include <optional>
#include <vector>

#include "shell/rewards/reactive_value.h"

namespace Qelta::Game {

/// Unlocks the rewards of the online-time track one by one, and starts the track over on a new local day.
/// The track's state itself is in `UserData`.
class OnlineRewardResolver final : public Tracked {
public:
    explicit OnlineRewardResolver(bool isEnabled);

    bool IsEnable() const { return _isEnable; }
    /// Switches it on, with the day's track at its start.
    void Enable();
    /// Switches it on with the day's track as it stands, as if it had been made so: for a remote lock that is
    /// lifted only after the start.
    void Resume();

    /// For a countdown: whole seconds. Nothing while it is off, or when all rewards are unlocked.
    std::optional<int> SecondsToNextReward() const;
    /// The indexes of the rewards that are unlocked and not claimed, in the track's order.
    static std::vector<int> WaitingRewards();

    /// Turns the day's online time into `CurrentProgress`.
    void FeedProgress();
    /// Starts the track over if the local day has changed, and says whether it has.
    bool RestartOnNewDay();

    /// From 0 to 1, toward the next reward.
    ReactiveValue<float> CurrentProgress;
    /// An unlocked reward waits to be claimed.
    ReactiveValue<bool> HasRewardUnlocked;
    /// With the reward's index, just before the player's record counts it.
    Event<int> OnUnlockReward;

private:
    bool IsUnlocking() const;
    void UnlockWhenDue(float progress);

    bool _isEnable;
};

}  // namespace Qelta::Game
