/*
 * Appends `_MRec` to a view's path if the caller allows it and the configuration switch is on;
 * otherwise the path stays unchanged.
 */
#include "shell/config/define.h"

#include "engine/content/assets.h"
#include "engine/scene/scenes.h"
#include "services/config/game_config.h"

namespace Qelta::Game::Define {

namespace UIName {

std::string PlainOrTwin(std::string path, bool isMRec) {
    if (isMRec && GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER))
        path += "_MRec";
    return path;
}

}  // namespace UIName
}  // namespace Qelta::Game::Define
