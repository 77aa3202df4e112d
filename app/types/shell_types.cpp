#include "app/types/types.h"
#include "shell/config/config_manager.h"
#include "shell/config/language_config.h"
#include "shell/config/level_manager.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"

namespace App {

using namespace Qelta::Game;

void AddShellTypes(Engine::TypeRegistry& types) {
    types.Add<CityConfigData>();
    types.Add<ConfigManager>();
    types.Add<LanguageConfig>();
    types.Add<LevelDataConfig>();
    types.Add<LevelManager>();
    types.Add<OnlineRewardConfigData>();
    types.Add<TimeManager>();
    types.Add<UserData>();
}

}  // namespace App
