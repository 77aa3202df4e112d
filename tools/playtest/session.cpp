/*
 * Holds one launched game and its options; a relaunch replaces the game but keeps the display and
 * the offscreen window. Each launch passes a function that prepares the new world: the caller's
 * equipment first, then the lockstep of the threads, then the renderer with a way to make its
 * context. Commands run against the session, and the standard exceptions they throw come back as
 * answers.
 */
#include "tools/playtest/session.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/draw/renderer.h"
#include "engine/world/clock.h"
#include "platform/desktop/window/gl_window.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "tools/playtest/command.h"

namespace Playtest {

using namespace Engine;
using Platform::Desktop::GlWindow;

namespace {

/// Frames pass far faster than threads work, so each job is waited for, and a run goes the same way each
/// time. A host is given long enough for a prompt answer; after that the frames go on without it.
double LockstepSeconds(const Platform::Hosts& hosts) {
    return hosts.collectorUrl.empty() && hosts.gatewayUrl.empty() ? 60 : 0.25;
}

}  // namespace

Session::Session(App::LaunchOptions options, Drawing drawing, Equip equip)
    : _options(std::move(options)), _drawing(drawing), _equip(std::move(equip)) {
    if (!_options.wallStartMs) _options.wallStartMs = Clock().UnixMs();
    Launch();
}

Session::~Session() {
    // Empty if a relaunch threw after the old game was gone.
    if (_launch) _launch->Quit();
}

Json Session::Answer(std::string_view line) {
    try {
        Json answer = {{"ok", true}};
        RunCommand(*this, SplitWords(line), answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Session::Relaunch(double secondsAway) {
    // Read before the quit, while the old game's clock is there: an hour away starts the new game
    // 3,600,000 ms past the old one's present time.
    _options.wallStartMs = Time().UnixMs() + std::llround(secondsAway * 1000);
    _launch->Quit();
    _launch.reset();
    _display.isQuitRequested = false;
    Launch();
}

void Session::Launch() {
    const auto equip = [this](World& world) {
        if (_equip) _equip(world);
        Vessa::VThreadPool::Instance().SetLockstep(LockstepSeconds(_options.settings.hosts));
        auto& renderer = world.Install<Renderer>([this] { return MakeContext(); });
        // Leaves before `CanDraw`, so that a run without pictures needs no OpenGL.
        if (_drawing == Drawing::OnDemand) return;
        if (!renderer.CanDraw()) throw std::runtime_error("--draw needs OpenGL ES 3");
        renderer.ExpectViewport(_window->DrawableSize());
        if (_drawing == Drawing::EveryFrame) world.On(Phase::Draw).Add(*this, &Session::Draw);
    };
    _launch.emplace(_options, equip, [this]() -> Platform::Desktop::Display& { return _display; });
}

bool Session::MakeContext() {
    try {
        // Half the logical size each way: 540x1200 for a screen of 1080x2400.
        const PixelSize halfSize(Screen().Size() / 2.f);
        if (!_window) _window = std::make_unique<GlWindow>(GlWindow::Place::Offscreen, halfSize);
    } catch (const std::runtime_error& error) {
        // A failure is only logged here; the result tells the renderer that there is no context.
        Log::Warning("{}", error.what());
    }
    return _window != nullptr;
}

void Session::Draw() {
    const PixelSize size = _window->DrawableSize();
    Service<Renderer>().DrawWindow(size, {.size = size});
    _window->Present();
}

}  // namespace Playtest
