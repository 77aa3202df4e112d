#include "shell/config/level_data_config.h"

#include "engine/draw/sprite.h"

namespace Qelta::Game {

void LevelDataConfig::Describe(Type<LevelDataConfig>& type) {
    type.Field("ID", &LevelDataConfig::ID);
    type.Field("Icon", &LevelDataConfig::Icon);
    type.Field("CompleteIcon", &LevelDataConfig::CompleteIcon);
    type.Field("SceneReference", &LevelDataConfig::SceneReference).Required();
    type.Field("HintTemplate", &LevelDataConfig::HintTemplate);
    type.Field("GameEvent", &LevelDataConfig::GameEvent);
}

}  // namespace Qelta::Game
