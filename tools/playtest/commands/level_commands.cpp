/*
 * Brings the game to a level, or waits for a named state. LoadLevel first lets any launch or
 * transition finish, then asks the game for the level and waits once more. While it waits, ads and
 * the consent form are cleared away, since they could hold up the arrival.
 */
#include "engine/scene/scenes.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/transitions/base_transition.h"
#include "tools/playtest/ads.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/game_state.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Game;

namespace {

void AwaitState(const Call& call) {
    const std::string& name = call.arguments[0];
    if (!RunUntil([&] { return GameStateName() == name; }, call.Number(1, UsualPatience))) {
        throw Failure("the state is still " + GameStateName() + ", not " + name);
    }
}

bool IsStartingUp() {
    return Service<Scenes>().ActiveName() == Define::SceneName::INITIALIZE_SCENE;
}

void AwaitArrival() {
    // UncoverGame acts as well as asks: if it had something to close, that round doesn't count as
    // arrived, and the next one looks again.
    if (!RunUntil([] { return !UncoverGame() && !IsStartingUp() && !BaseTransition::Running(); }))
        throw Failure("the scene doesn't change");
}

void LoadLevel(const Call& call) {
    const LevelManager* catalogue = LevelManager::Existing();
    const auto level = catalogue ? catalogue->GetLevelConfig(static_cast<int>(call.Number(0))) : nullptr;
    if (!level) throw Failure("there is no level " + call.arguments[0]);
    const auto isThere = [&] { return Service<Scenes>().ActiveName() == level->SceneReference; };

    // Noted before the wait, because afterwards the startup scene is gone.
    const bool wasStartingUp = IsStartingUp();
    AwaitArrival();
    RunFrames();  // a scene that has only just come starts
    // A launch may lead to this very level, which is then kept. In other cases the level is
    // entered again even if its scene is already active.
    if (wasStartingUp && isThere()) return;

    Orbkit::UIManager::I().CloseAllInLayer(Orbkit::EUILayer::Popup);
    GeneralGameManager::I().GotoLevel(level->ID);
    AwaitArrival();
    if (!isThere()) throw Failure("the scene " + level->SceneReference + " didn't load");
}

}  // namespace

void AddLevelCommands(CommandTable& commands) {
    commands.push_back({"level", "ID", LoadLevel});
    commands.push_back({"until state", "NAME [SECONDS]", AwaitState});
}

}  // namespace Playtest
