#include "app/types/types.h"
#include "collections/decor/free_mode_manager.h"
#include "shell/config/free_mode_config.h"

namespace App {

using namespace Qelta::Game;

void AddDecorTypes(Engine::TypeRegistry& types) {
    types.Add<FreeModeConfig>();
    types.Add<FreeModeManager>();
}

}  // namespace App
