#pragma once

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
    /// Without a size, it has a phone's shape and fits the desktop. Throws like `GlWindow`.
    explicit Window(std::optional<Engine::PixelSize> size);

    ScreenFit Fit() const { return ScreenFit(_window.DrawableSize()); }
    void SetIcon(const Engine::Picture& icon);
    /// Shows the window and runs the current world, which has a renderer, until it is asked to quit.
    void Run();

    void Describe(DeviceFacts& facts) const override;
    void SetFrameRate(int framesPerSecond) override { _pacer.SetRate(framesPerSecond); }
    void SetKeepAwake(bool keepsAwake) override;
    bool Ask(const Dialog& dialog) override;
    bool OpenLink(const std::string& url) override;

private:
    void RunFrame();
    void Idle();
    void Draw();

    GlWindow _window;
    FramePacer _pacer;
};

}  // namespace Platform::Desktop
