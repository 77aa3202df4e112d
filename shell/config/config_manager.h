#pragma once

#include <vector>

#include "framework/singleton/singleton_mono.h"
#include "shell/config/city_config_data.h"
#include "shell/config/free_mode_config.h"
#include "shell/config/reward_data.h"

namespace Qelta::Game {

/// Holds the configuration assets that several features share.
class ConfigManager final : public SingletonMono<ConfigManager> {
public:
    static void Describe(Type<ConfigManager>& type);

    /// The online-time track, in the order of unlocking.
    const std::vector<Asset<OnlineRewardConfigData>>& GetOnlineRewardConfigData() const {
        return _onlineRewardConfigData;
    }
    const CityConfigData& GetCityConfigData() const { return *_cityConfigData; }
    /// The decoration mode's catalogue; an empty one if none is given.
    const Game::FreeModeConfig& FreeModeConfig() const;

private:
    std::vector<Asset<OnlineRewardConfigData>> _onlineRewardConfigData;
    Asset<CityConfigData> _cityConfigData;
    Asset<Game::FreeModeConfig> _freeModeConfig;
};

}  // namespace Qelta::Game
