/*
 * Declares the shared configuration assets, of which only the city tables are required, and
 * provides an empty decoration catalogue where none is set.
 */
#include "shell/config/config_manager.h"

namespace Qelta::Game {

void ConfigManager::Describe(Type<ConfigManager>& type) {
    type.Field("_onlineRewardConfigData", &ConfigManager::_onlineRewardConfigData);
    type.Field("_cityConfigData", &ConfigManager::_cityConfigData).Required();
    type.Field("_freeModeConfig", &ConfigManager::_freeModeConfig);
}

const FreeModeConfig& ConfigManager::FreeModeConfig() const {
    // Static, so the returned reference stays valid after the call.
    static const Game::FreeModeConfig None;
    return _freeModeConfig ? *_freeModeConfig : None;
}

}  // namespace Qelta::Game
