#include "app/windowed.h"

#include <random>

#include "app/command_line.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/content/assets.h"
#include "engine/draw/renderer.h"
#include "platform/desktop/window/window.h"

namespace App {

using namespace Engine;

namespace {

void SetIcon(Platform::Desktop::Window& window) {
    constexpr const char* File = "art/app_icon.svg";
    const Assets& assets = Service<Assets>();
    if (assets.Locate(File)) window.SetIcon(Picture::FromSvg(assets.ReadFile(File), PixelSize(128)));
}

int Play(LaunchOptions& options, std::optional<PixelSize> windowSize) {
    Platform::Desktop::Window window(windowSize);
    options.screenHeight = window.Fit().logicalSize.y;
    options.seed = std::random_device()();
    Launch launch(options, window, [&](World& world) {
        world.Install<Renderer>().ExpectViewport(window.Fit().viewport.size);
        world.Install<AudioDevice, OpenAlDevice>();
    });
    SetIcon(window);
    window.Run();
    launch.Quit();
    return 0;
}

}  // namespace

int RunWindowed(int argc, char** argv, LaunchOptions options) {
    std::optional<PixelSize> windowSize;

    CommandLine commandLine("snug", "A one-finger tidy-up puzzle game.");
    commandLine.AddLaunchOptions(options);
    commandLine.AddOption("--window", "WxH", "The window's size",
                          [&](const std::string& size) { windowSize = CommandLine::ParseSize(size); });
    return commandLine.Run(argc, argv, [&] { return Play(options, windowSize); });
}

}  // namespace App
