#include "shell/config/config_manager.h"

namespace Qelta::Game {

void ConfigManager::Describe(Type<ConfigManager>& type) {
    type.Field("_onlineRewardConfigData", &ConfigManager::_onlineRewardConfigData);
    type.Field("_cityConfigData", &ConfigManager::_cityConfigData).Required();
}

}  // namespace Qelta::Game
