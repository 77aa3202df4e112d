#include "app/types/types.h"
#include "levelplay/flow/emotion_manager.h"
#include "levelplay/flow/game_rw_action_manager.h"

namespace App {

using namespace Qelta::Game;

void AddLevelplayTypes(Engine::TypeRegistry& types) {
    types.Add<EmotionManager>();
    types.Add<GameRWAction>();
}

}  // namespace App
