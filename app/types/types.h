#pragma once

#include "engine/content/type_registry.h"

namespace App {

/// Every component and configuration asset that content can name.
const Engine::TypeRegistry& AllTypes();

// One file a folder of the game.
void AddEngineTypes(Engine::TypeRegistry& types);
void AddPlatformTypes(Engine::TypeRegistry& types);
void AddFrameworkTypes(Engine::TypeRegistry& types);
void AddGameplayTypes(Engine::TypeRegistry& types);
void AddServicesTypes(Engine::TypeRegistry& types);
void AddShellTypes(Engine::TypeRegistry& types);
void AddLevelplayTypes(Engine::TypeRegistry& types);
void AddCollectionsTypes(Engine::TypeRegistry& types);
void AddDecorTypes(Engine::TypeRegistry& types);
void AddCityTypes(Engine::TypeRegistry& types);

}  // namespace App
