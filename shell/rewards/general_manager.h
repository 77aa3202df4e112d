#pragma once

#include <optional>

#include "framework/singleton/singleton_mono.h"
#include "shell/rewards/online_reward_resolver.h"

namespace Qelta::Game {

/// Keeps the online-time track going in every scene.
class GeneralManager final : public SingletonMono<GeneralManager> {
public:
    /// Only the first call counts. The player's record must have been loaded.
    void Init(bool enableOnlineReward);
    bool IsInitialized() const { return _onlineRewardResolver.has_value(); }

    /// Throws before `Init`.
    OnlineRewardResolver& GetOnlineRewardResolver() { return _onlineRewardResolver.value(); }

private:
    void OnUpdate() override;

    std::optional<OnlineRewardResolver> _onlineRewardResolver;
};

}  // namespace Qelta::Game
