#include "app/types/types.h"
#include "collections/pet/pet_configs.h"
#include "collections/pet/pet_manager.h"

namespace App {

using namespace Qelta::Game;

void AddCollectionsTypes(Engine::TypeRegistry& types) {
    types.Add<PetDataConfig>();
    types.Add<PetItemDataConfig>();
    types.Add<PetManager>();
}

}  // namespace App
