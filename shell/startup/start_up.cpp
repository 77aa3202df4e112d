/*
 * Loads the save into the objects it is given, and ties three booster types to the templates that
 * ItemFactory keeps for them.
 */
#include "shell/startup/start_up.h"

#include "framework/save/save_manager.h"
#include "levelplay/boosters/item_factory.h"

namespace Qelta::Game::StartUp {

void LoadSave(std::initializer_list<ISaveable*> saveables) {
    SaveManager& saves = SaveManager::I();
    // Each pointer is dereferenced unchecked, so none may be null. Load comes last, when the
    // saveables and the JSON handler are in place.
    for (ISaveable* saveable : saveables) saves.RegisterSaveData(*saveable);
    saves.SetToJsonHandler(std::make_unique<GeneralJsonHandler>());
    saves.Load();
}

void RegisterBoosters() {
    const auto add = [](ItemType type, const char* path) {
        ItemFactory::Register(type, TemplateOf<BaseItem>(LoadAsset<ObjectTemplate>(path)));
    };
    add(ItemType::Hint, "UI/Item/Hint");
    add(ItemType::Compass, "UI/Item/Compass");
    add(ItemType::FreezeTimer, "UI/Item/FreezeTimer");
}

}  // namespace Qelta::Game::StartUp
