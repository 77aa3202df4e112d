#include "app/launch.h"

#include <string>

#include "app/types/types.h"
#include "engine/content/pack_folder.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/disk_files.h"
#include "services/publisher/update/core_popup_force_update.h"
#include "services/publisher/vessa_main.h"

namespace App {

using namespace Engine;

namespace {

WorldSettings WorldSettingsFor(const LaunchOptions& options) {
    const TypeRegistry* types = options.types ? options.types : &AllTypes();
    WorldSettings settings{types, options.contentFolders, options.seed, options.wallStartMs};
    settings.contentFolders.push_back(PackFolder());
    return settings;
}

void RequireScene(const std::string& scene) {
    const std::string file = Scenes::PathOf(scene) + ".json";
    if (!Service<Assets>().Locate(file)) throw ContentError("the content has no scene " + file);
}

/// Better no game than one whose progress is silently lost. A full disk is no reason to stop, though: the
/// game plays on, and saves once there is room, as it does when the disk fills during play.
void RequireWritable(Platform::Files& files) {
    try {
        files.Write("probe", "probe");
        files.Remove("probe");
    } catch (const Platform::DiskFullError& error) {
        Log::Warning("the game can't save until the disk has room: {}", error.what());
        try {
            files.Remove("probe");
        } catch (const Platform::FileError&) {  // it goes with the next launch's probe
        }
    } catch (const Platform::FileError& error) {
        throw Platform::FileError(std::string("the data folder can't be written: ") + error.what());
    }
}

}  // namespace

std::string DefaultContentFolder() {
    return GameFolder() + "/content";
}

Launch::Launch(const LaunchOptions& options, Equip equip, Show show) : _world(WorldSettingsFor(options)) {
    if (!options.scene.empty()) RequireScene(options.scene);

    Screen().Resize(options.screenHeight);
    equip(_world);
    if (!_world.Find<Platform::Files>()) {
        _world.Install<Platform::Files, Platform::Desktop::DiskFiles>(options.dataFolder);
    }
    RequireWritable(Service<Platform::Files>());

    // Reading the scene, which also has its drawings rasterised, asks nothing of the platform: it comes
    // before the display, which may still be in the making. The scene comes to life once the platform is
    // there.
    std::shared_ptr<SceneLoad> first;
    if (!options.scene.empty()) {
        first = Service<Scenes>().LoadHeldBack(options.scene);
        Service<Scenes>().Advance();
    }
    Platform::Desktop::Install(options.settings, show());

    if (!first) return;
    Vessa::VessaMain::BeforeFirstScene();
    first->AllowActivation();
    Service<Scenes>().Advance();
    Vessa::VessaMain::AfterFirstScene();
    Vessa::CorePopupForceUpdate::Watch();
}

void Launch::Quit() {
    _world.SetPaused(true);
    _world.Quit();
}

}  // namespace App
