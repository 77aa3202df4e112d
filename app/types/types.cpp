/*
 * Gathers the types of all the game's folders into one registry, built on the first call to
 * AllTypes and shared by every later one.
 */
#include "app/types/types.h"

namespace App {

const Engine::TypeRegistry& AllTypes() {
    // The lambda fills a local registry so that the static itself can be const.
    static const Engine::TypeRegistry All = [] {
        Engine::TypeRegistry types;
        AddEngineTypes(types);
        AddPlatformTypes(types);
        AddFrameworkTypes(types);
        AddGameplayTypes(types);
        AddServicesTypes(types);
        AddShellTypes(types);
        AddLevelplayTypes(types);
        AddCollectionsTypes(types);
        AddDecorTypes(types);
        AddCityTypes(types);
        return types;
    }();
    return All;
}

}  // namespace App
