#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/core/tracked.h"
#include "platform/desktop/display.h"
#include "platform/desktop/window/frame_pacer.h"
#include "platform/desktop/window/gl_window.h"
#include "platform/desktop/window/screen_fit.h"

namespace Platform::Desktop {

/// The game's window, and the loop that runs a world in it.
class Window final : public Display, public Engine::Tracked {
public:
    /// Making a window is mostly loading the graphics driver, which takes longer than anything else in the
    /// launch and needs nothing of the game: so it is made on a thread of its own (see `Opening`).
    class Opening;

    ScreenFit Fit() const { return ScreenFit(_window->DrawableSize()); }
    void SetIcon(const Engine::Picture& icon);
    /// Shows the window and runs the current world, which has a renderer, until it is asked to quit.
    void Run();

    void Describe(DeviceFacts& facts) const override;
    void SetFrameRate(int framesPerSecond) override { _pacer.SetRate(framesPerSecond); }
    void SetKeepAwake(bool keepsAwake) override;
    bool Ask(const Dialog& dialog) override;
    bool OpenLink(const std::string& url) override;

private:
    /// With its context current on this thread.
    explicit Window(std::unique_ptr<GlWindow> window);

    void RunFrame();
    void Idle();
    void Draw();

    std::unique_ptr<GlWindow> _window;
    FramePacer _pacer;
};

/// A window on its way, made on a thread of its own. Without a size, it has a phone's shape and fits the
/// desktop. No other thread may use SDL's video until the window has been taken.
class Window::Opening {
public:
    /// Once the window is there, the thread does `beside` with a context that shares the window's objects,
    /// while the window is taken and used. It is for work that touches nothing else, and it is skipped if
    /// the driver makes no such context.
    using Beside = std::function<void(const ScreenFit& expected)>;

    /// Returns once the thread runs: a thread's first steps wait for any library that another thread is
    /// loading, so that whatever the caller loads next no longer delays the window.
    explicit Opening(std::optional<Engine::PixelSize> size, Beside beside = {});
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    /// Waits for the thread; a window that nobody took is closed.
    ~Opening();

    /// How the window will fit its screen, so that the drawings can be rasterised for it ahead: at once if
    /// its size was given, else once the desktop's is known. Never throws; if the window can't be made,
    /// `Take` says why.
    ScreenFit ExpectedFit();
    /// Waits for the window and makes its context current on this thread. Once only. Throws like `GlWindow`.
    std::unique_ptr<Window> Take();
    /// Waits for the work beside the window to end, and throws what it threw. Once only, after `Take`.
    void FinishBeside();

private:
    void Open(std::optional<Engine::PixelSize> size, const Beside& beside);

    std::promise<Engine::PixelSize> _chosenSize;
    std::shared_future<Engine::PixelSize> _size;
    std::promise<std::unique_ptr<GlWindow>> _madeWindow;
    std::future<std::unique_ptr<GlWindow>> _window;
    std::future<void> _thread;
};

}  // namespace Platform::Desktop
