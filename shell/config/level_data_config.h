#pragma once

#include <string>

#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

/// The season that a level belongs to.
BOOST_DEFINE_ENUM_CLASS(EGameEvent, None, Halloween, Chirstmas, Valentine)

/// One level of the catalogue.
struct LevelDataConfig : AssetBase {
    static void Describe(Type<LevelDataConfig>& type);

    int ID = 0;  ///< saved progress and remote keys carry it, so it never changes
    Asset<Sprite> Icon;
    Asset<Sprite> CompleteIcon;       ///< shown once the level has a star
    std::string SceneReference;       ///< the name to load the level's scene by
    TemplateOf<Object> HintTemplate;  ///< the picture of the hint popup; may be empty
    EGameEvent GameEvent = EGameEvent::None;
};

}  // namespace Qelta::Game
