#include "shell/startup/inittialize_data_for_test.h"

#include "collections/pet/tutorial_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "levelplay/effects/vfx_manager.h"
#include "services/config/game_config.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"
#include "shell/startup/start_up.h"

namespace Qelta::Game {

void InittializeDataForTest::OnCreate() {
    // After a real start-up, loading the save again would undo what has been played since it was written.
    if (LevelManager::I().CurrentConfig()) return;

    StartUp::LoadSave({&UserData::I(), &VibrationManager::I(), &SoundManager::I(), &TutorialManager::I()});
    GameConfig::I().Init();
    VFXManager::I().Init();
    LevelManager::I().SetCurrentConfig(LevelManager::I().Configs().front());
    StartUp::RegisterBoosters();
}

}  // namespace Qelta::Game
