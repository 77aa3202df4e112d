#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"
#include "platform/desktop/desktop.h"

namespace App {

/// The game's own content, in `Engine::GameFolder()`: linked there by the build, or installed.
std::string DefaultContentFolder();

struct LaunchOptions {
    std::string dataFolder;
    std::vector<std::string> contentFolders = {DefaultContentFolder()};  ///< searched in order
    Platform::Desktop::Settings settings;
    std::string scene = "Initialize";  ///< empty for none
    float screenHeight = Engine::LogicalScreen::MinHeight;
    const Engine::TypeRegistry* types = nullptr;  ///< for a test that has more than the game's
    uint64_t seed = 0;
    std::optional<int64_t> wallStartMs;  ///< see `Engine::Clock`
};

/// One run of the game on the desktop platform, for the window, `playtest` and tests alike.
class Launch {
public:
    /// Gives the new world what differs between them: a renderer, a sound device, files of its own.
    using Equip = Engine::FunctionRef<void(Engine::World&)>;
    /// The place where the game is shown, which the platform's services need. It is asked for once the data
    /// folder has been found of use and the first scene has been read, so that a window can be made
    /// meanwhile; what it returns outlives the launch.
    using Show = Engine::FunctionRef<Platform::Desktop::Display&()>;

    /// Returns with the first scene in place and no frame run. `options` outlive the launch. Throws
    /// `std::runtime_error` with one line if the data folder or the scene is of no use, and what `show`
    /// throws.
    Launch(const LaunchOptions& options, Equip equip, Show show);

    /// As a phone ends an app: a pause, then the quit. A launch that ends without this was killed.
    void Quit();

private:
    Engine::World _world;
};

}  // namespace App
