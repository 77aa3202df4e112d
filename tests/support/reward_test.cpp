/*
 * Sets up the managers and a saved player for reward tests, and reads the record back from the
 * save file.
 */
#include "tests/support/reward_test.h"

#include "engine/ui/text.h"
#include "framework/save/load_dictionary.h"
#include "framework/save/save_manager.h"
#include "shell/player/user_data.h"

namespace Testing {

using namespace Qelta;
using namespace Qelta::Game;

void RewardTest::Start() {
    Spawn(R"({"template": "templates/managers/sound_manager"})");
    Spawn(R"({"template": "templates/managers/ui_manager"})");
    Spawn(R"({"SaveManager": {"_autoSave": false}})");
    SaveManager::I().RegisterSaveData(UserData::I());
    SaveManager::I().Load();
    // Marks the new player's data as changed before the save, so that there is a record for
    // `OnDisk` from the start.
    UserData::I().SetDataChanged(true);
    SaveManager::I().Save();
}

void RewardTest::Relaunch() {
    NewWorld();
    Start();
}

UserSaveData RewardTest::OnDisk() {
    // Reads the file anew and leaves `UserData` in memory alone, so unsaved changes don't show.
    // Throws if there is no file.
    const auto records = SaveManager::LoadDictionary::Parse(SaveManager::I().LoadFromFile().value());
    return FromJsonText<UserSaveData>(records.value().TextOf("UserData"));
}

std::string RewardTest::LabelOf(Object& object) {
    return std::string(Ref(object.FindInChildren<Text>(Inactive::Include))->GetText());
}

}  // namespace Testing
