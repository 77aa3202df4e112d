#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/launch.h"
#include "engine/content/json.h"
#include "engine/core/tracked.h"

namespace Platform::Desktop {
class GlWindow;
}

namespace Playtest {

/// The whole game without a window or a sound device, driven by commands.
class Session final : public Engine::Tracked {
public:
    /// `OnDemand` makes the context for the first picture that is asked for. `Ready` makes it at the launch,
    /// as the game's window has it, so that what the game rasterises ahead from the start is there, and
    /// leaves the drawing to the caller. `EveryFrame` draws each frame too.
    enum class Drawing { OnDemand, Ready, EveryFrame };
    /// Gives each new world of the session what a test needs besides the game, such as files of its own.
    using Equip = std::function<void(Engine::World&)>;

    /// Launches the game, or throws like `App::Launch`. The wall clock starts now unless the options set it.
    explicit Session(App::LaunchOptions options, Drawing drawing = Drawing::OnDemand, Equip equip = {});
    /// Quits the game in the ordinary way.
    ~Session() override;

    /// Runs one command. The answer has "ok", and "error" if that is false.
    Engine::Json Answer(std::string_view line);

    /// Quits, lets time pass, and launches again on the same data folder.
    void Relaunch(double secondsAway);
    bool IsQuitRequested() const { return _display.isQuitRequested; }

private:
    void Launch();
    bool MakeContext();
    void Draw();

    App::LaunchOptions _options;
    Drawing _drawing;
    Equip _equip;
    Platform::Desktop::Display _display;
    std::unique_ptr<Platform::Desktop::GlWindow> _window;  // made for the first picture
    std::optional<App::Launch> _launch;
};

}  // namespace Playtest
