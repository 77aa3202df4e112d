#pragma once

#include <string>
#include <vector>

#include "engine/text/localisation.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

struct LanguageData {
    static void Describe(Type<LanguageData>& type);

    std::string Text;     ///< the language's name, as it is shown
    Asset<Sprite> Image;  ///< its flag
    Engine::Language Language = Engine::Language::English;
};

/// The languages, in the order in which the settings list them.
struct LanguageConfig : AssetBase {
    static void Describe(Type<LanguageConfig>& type);

    std::vector<LanguageData> LanguageDatas;
};

}  // namespace Qelta::Game
