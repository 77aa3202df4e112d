/*
 * Binds a level's fields to their names and ties its scene reference to a scene that exists.
 */
#include "shell/config/level_data_config.h"

#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"

namespace Qelta::Game {

void LevelDataConfig::Describe(Type<LevelDataConfig>& type) {
    type.Field("ID", &LevelDataConfig::ID);
    type.Field("Icon", &LevelDataConfig::Icon);
    type.Field("CompleteIcon", &LevelDataConfig::CompleteIcon);
    type.Field("SceneReference", &LevelDataConfig::SceneReference);
    type.Field("HintTemplate", &LevelDataConfig::HintTemplate);
    type.Field("GameEvent", &LevelDataConfig::GameEvent);
    // The reference is a name, not a path: `PathOf` turns it into one, and the rule holds only if
    // the assets can locate that path with ".json" added.
    type.Rule("SceneReference", "there is no such scene", [](const LevelDataConfig& level) {
        return Service<Assets>().Locate(Scenes::PathOf(level.SceneReference) + ".json").has_value();
    });
}

}  // namespace Qelta::Game
