/*
 * Takes a save file's text through a launch: it is scrambled and written, loaded by the managers,
 * played for two frames and saved again.
 */
#include "tests/fuzz/support/saved_game.h"

#include "collections/pet/pet_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/save/path_utils.h"
#include "framework/save/save_manager.h"
#include "services/config/game_config.h"
#include "services/notify/notification_manager.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/startup/start_up.h"

namespace Fuzzing {

using namespace Orbkit;
using namespace Qelta::Game;

void LoadSavedGame(FuzzWorld& fuzz, std::string text) {
    fuzz.NewWorld();
    // This scrambles the text in place, which is why the function takes its own copy.
    SaveManager::SimpleEncrypt(text);
    fuzz.Write(fmt::format("{}/{}", PathUtils::SAVE_FOLDER_NAME, SaveManager::SAVE_NAME), text);

    // The records must be loaded before the managers are initialised: GeneralManager, for one, is
    // given an answer that comes from the loaded user data.
    StartUp::LoadSave({&UserData::I(), &VibrationManager::I(), &SoundManager::I(), &PetManager::I(),
                       &NotificationManager::I()});
    GameConfig::I().Init();
    LevelManager::I().Init();
    PetManager::I().Init();
    GeneralManager::I().Init(UserData::I().IsEnableOnlineRewardFeature());
    fuzz.RunFrames(2);
    // One more coin makes the saved state differ from the loaded one.
    UserData::I().SetCoin(UserData::I().Coin() + 1);
    SaveManager::I().Save();
}

}  // namespace Fuzzing
