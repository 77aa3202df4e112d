/*
 * Loads a scene by name or waits until one is active. Both poll the active scene's name while
 * frames run, and throw a Failure if it doesn't become the one asked for.
 */
#include "engine/content/assets.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"

namespace Playtest {

using namespace Engine;

namespace {

void AwaitScene(const Call& call) {
    const std::string& name = call.arguments[0];
    const Scenes& scenes = Service<Scenes>();
    if (!RunUntil([&] { return scenes.ActiveName() == name; }, call.Number(1, UsualPatience))) {
        throw Failure("the scene is still \"" + scenes.ActiveName() + "\", not " + name);
    }
}

void LoadScene(const Call& call) {
    const std::string& name = call.arguments[0];
    // Looked up before the load starts, so that a wrong name gets an answer of its own.
    if (!Service<Assets>().Locate(Scenes::PathOf(name) + ".json")) throw Failure("there is no scene " + name);

    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack(name);
    load->AllowActivation();
    // A finished load isn't enough: the scene must also be the active one.
    if (!RunUntil([&] { return load->IsDone(); }) || Service<Scenes>().ActiveName() != name) {
        throw Failure("the scene " + name + " didn't load");
    }
    RunFrames();  // its components start, and its layout settles
}

}  // namespace

void AddSceneCommands(CommandTable& commands) {
    commands.push_back({"scene", "NAME", LoadScene});
    commands.push_back({"until scene", "NAME [SECONDS]", AwaitScene});
}

}  // namespace Playtest
