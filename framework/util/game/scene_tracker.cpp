/*
 * While enabled, it writes each loaded scene's name over the last one under a single preference
 * key; the getter is static and needs no tracker.
 */
#include "framework/util/game/scene_tracker.h"

#include "engine/scene/scenes.h"
#include "platform/preferences.h"

namespace Qelta::Game {

std::string SceneTracker::GetPreviousSceneName() {
    return Service<Platform::Preferences>().GetString(PreviousSceneKey);
}

void SceneTracker::OnEnable() {
    Service<Scenes>().OnLoaded.WhileEnabled(*this, [](const std::string& name) {
        Service<Platform::Preferences>().SetString(PreviousSceneKey, name);
    });
}

}  // namespace Qelta::Game
