/*
 * Checks a chosen level before it becomes the current one and its transition starts, so that a
 * refused request leaves the current level as it was.
 */
#include "shell/home/play_level.h"

#include "collections/city/city_popup.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {

void PlayLevelByID(int levelID) {
    LevelManager& levels = LevelManager::I();
    Asset<LevelDataConfig> level = levels.GetLevelConfig(levelID);
    // With levels 1, 2 and 3 in the catalogue, an unknown id 9 leads to 3.
    if (!level && !levels.Configs().empty()) level = levels.Configs().back();
    if (!level || level->SceneReference.empty() || BaseTransition::Running()) return;
    levels.SetCurrentConfig(level);
    LevelTransition::Show(level->SceneReference, LevelTransition::Onward);
}

void OpenCityPopupToPlay() {
    CityPopupParams cities;
    cities.playLevel = [](int levelID) {
        // The popup closes before the level is checked, so it goes even if no transition follows.
        UIManager::I().Close(Define::UIName::CITY_POPUP);
        PlayLevelByID(levelID);
    };
    UIManager::I().Open(Define::UIName::CITY_POPUP, cities);
}

}  // namespace Qelta::Game
