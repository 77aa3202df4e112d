#include "app/windowed.h"

#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/content/assets.h"
#include "engine/draw/renderer.h"
#include "engine/text/font.h"
#include "framework/util/crypto_library.h"
#include "platform/desktop/window/window.h"

namespace App {

using namespace Engine;

namespace {

std::optional<Picture> Icon() {
    constexpr const char* File = "art/app_icon.svg";
    const Assets& assets = Service<Assets>();
    if (!assets.Locate(File)) return std::nullopt;
    try {
        return Picture::FromSvg(assets.ReadFile(File), PixelSize(128));
    } catch (const ContentError& error) {
        Log::Error("{}: {}", File, error.what());  // the window goes without
        return std::nullopt;
    }
}

// The window is made on a thread of its own, which then makes the first pages of the atlas, while the world
// reads the first scene and rasterises its drawings, and the icon.
int Play(LaunchOptions& options, std::optional<PixelSize> windowSize) {
    using Platform::Desktop::Window;
    std::unique_ptr<Window> window;  // outlives the opening, whose thread may still use it
    std::vector<Texture> firstPages;
    Window::Opening opening(windowSize, [&firstPages](const Platform::Desktop::ScreenFit& fit) {
        firstPages = Renderer::MakeFirstPages(fit.viewport.size);
    });
    // What the first scene's drawings and texts and the publisher's first facts need, loaded while the
    // window's thread still connects to the desktop: loading takes a lock that the driver's loading holds
    // for some 25 ms after that.
    const std::jthread libraries([] {
        Picture::LoadLibrary();
        Font::LoadLibrary();
        Orbkit::CryptoLibrary::LoadAhead();
    });
    const Platform::Desktop::ScreenFit fit = opening.ExpectedFit();
    options.screenHeight = fit.logicalSize.y;
    options.seed = std::random_device()();
    const auto equip = [&](World& world) {
        world.Install<Renderer>(Renderer::ContextComing()).ExpectViewport(fit.viewport.size);
        world.Install<AudioDevice, OpenAlDevice>();
    };
    Launch launch(options, equip, [&]() -> Platform::Desktop::Display& {
        const std::optional<Picture> icon = Icon();
        window = opening.Take();
        if (icon) window->SetIcon(*icon);
        Service<Renderer>().Prepare();
        return *window;
    });
    opening.FinishBeside();
    Service<Renderer>().StockPages(std::move(firstPages));
    window->Run();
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
