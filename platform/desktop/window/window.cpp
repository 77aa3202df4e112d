/*
 * Opens a GL window on a helper thread and then drives the world's frames in it from the thread
 * that takes it. Two promises link the threads: the size, which ExpectedFit can read early, and
 * the finished window, which Take waits for before it claims the context. Run then delivers the
 * queued events before each step, which is a full frame or, while the world is paused, a short
 * idle wait. Within a frame the logical screen is resized first, the world draws through Draw, and
 * the result is presented before the pacer sleeps.
 */
#include "platform/desktop/window/window.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/scope_guard.h"
#include "engine/draw/renderer.h"
#include "engine/world/clock.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"
#include "platform/desktop/window/window_events.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr PixelSize UsualSize{540, 960};
constexpr PixelSize SmallestSize{180, 320};
constexpr int IdleWaitMs = 250;  // a signal doesn't always end the wait

PixelSize SizeForDesktop() {
    constexpr float ShareOfHeight = 0.9f;  // leaves room for the title bar
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualSize;
    // Whole sixteenths of the height keep the shape exactly 9:16. A usable area of 1920 by 1040
    // gives 936 / 16 = 58, so 522 by 928; on a narrow desktop the width sets the limit instead.
    const int sixteenths = static_cast<int>(static_cast<float>(desktop.h) * ShareOfHeight) / 16;
    return glm::max(PixelSize(9, 16) * std::min(sixteenths, desktop.w / 9), SmallestSize);
}

}  // namespace

Window::Opening::Opening(std::optional<PixelSize> size, Beside beside)
    : _size(_chosenSize.get_future().share()), _window(_madeWindow.get_future()) {
    // Set before the thread starts, so the size can be read without waiting for the driver.
    if (size) _chosenSize.set_value(*size);
    std::promise<void> started;
    _thread = std::async(std::launch::async, [this, size, beside = std::move(beside), &started] {
        started.set_value();
        Open(size, beside);
    });
    started.get_future().wait();
}

void Window::Opening::Open(std::optional<PixelSize> size, const Beside& beside) {
    const ScopeGuard forget([] { SDL_TLSCleanup(); });  // what SDL holds for this thread, its errors
    // These two flags record which promises are already kept, since setting a promise twice
    // throws.
    bool isChosen = size.has_value();
    bool isMade = false;
    try {
        auto window = std::make_unique<GlWindow>(GlWindow::Place::Desktop, [&] {
            if (!isChosen) _chosenSize.set_value(SizeForDesktop());
            isChosen = true;
            return _size.get();
        });
        const PixelSize chosen = _size.get();
        // The minimum never exceeds the chosen size: a window of 100 by 200 gets that as its
        // minimum, not 180 by 320.
        SDL_SetWindowMinimumSize(window->Get(), std::min(SmallestSize.x, chosen.x),
                                 std::min(SmallestSize.y, chosen.y));
        if (!beside) {
            // A context can be current on only one thread, so it must be released here before Take
            // can claim it on another.
            window->LetGoOfContext();
            isMade = true;
            return _madeWindow.set_value(std::move(window));
        }
        const GlWindow::SharedContext context(*window);
        if (!context) window->LetGoOfContext();
        // Set before the handover, so that whatever `beside` throws goes into the thread's future
        // for FinishBeside and not into a promise that already holds the window.
        isMade = true;
        _madeWindow.set_value(std::move(window));
        if (context) beside(ScreenFit(chosen));
    } catch (...) {
        // Whoever waits in ExpectedFit would otherwise block for good, as the promise lives on in
        // this object. The failure itself travels through the window's promise to Take.
        if (!isChosen) _chosenSize.set_value(UsualSize);
        if (isMade) throw;
        _madeWindow.set_exception(std::current_exception());
    }
}

Window::Opening::~Opening() {
    // The thread uses this object's members, so it must end before they go. After FinishBeside the
    // future is no longer valid and there is nothing to wait for.
    if (_thread.valid()) _thread.wait();
}

ScreenFit Window::Opening::ExpectedFit() {
    return ScreenFit(_size.get());
}

std::unique_ptr<Window> Window::Opening::Take() {
    std::unique_ptr<GlWindow> window = _window.get();
    // With EGL, the context beside holds the window's surface, and the window's context waits for it.
    if (!window->TryToTakeContext()) {
        // Waiting leaves the result in the future, so FinishBeside can still rethrow what the work
        // threw. The second attempt comes when the other context is gone with the thread's work.
        _thread.wait();
        if (!window->TryToTakeContext())
            throw std::runtime_error(std::string("the window's OpenGL context can't be taken: ") +
                                     SDL_GetError());
    }
    return std::unique_ptr<Window>(new Window(std::move(window)));
}

void Window::Opening::FinishBeside() {
    _thread.get();
}

Window::Window(std::unique_ptr<GlWindow> window) : _window(std::move(window)) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // adaptive vsync, else the plain kind
}

void Window::SetIcon(const Picture& icon) {
    const PixelSize size = icon.Size();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    auto* topDown = static_cast<Pixel*>(surface->pixels);
    // The picture's row 0 is the bottom one, while the surface begins at the top. One pointer can
    // run through all rows because 4-byte pixels leave no padding between them.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) *topDown++ = icon.At(x, y);
    }
    SDL_SetWindowIcon(_window->Get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    World& world = World::Current();
    world.On(Phase::Draw).Add(*this, &Window::Draw);
    SDL_ShowWindow(_window->Get());
    // Starts the clock afresh, so that the time spent before the loop isn't counted in the first
    // frame.
    _pacer.Lap();
    while (true) {
        // The fit is worked out anew for each event, because an earlier one in the queue may have
        // resized the window.
        for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event, Fit());
        if (isQuitRequested) return;
        if (world.IsPaused()) {
            Idle();
        } else {
            RunFrame();
        }
    }
}

void Window::RunFrame() {
    Screen().Resize(Fit().logicalSize.y);
    World::Current().RunFrame(_pacer.Lap());
    _window->Present();
    _pacer.SleepUntilNextFrame();
}

void Window::Idle() {
    // With a null event SDL leaves what arrived in the queue, where the next round of Run finds
    // it.
    SDL_WaitEventTimeout(nullptr, IdleWaitMs);
    // The lap is taken while paused too, or the whole pause would land in the first frame after
    // it.
    Time().Skip(_pacer.Lap());
}

void Window::Draw() {
    const ScreenFit fit = Fit();
    Service<Renderer>().DrawWindow(fit.windowSize, fit.viewport);
}

void Window::Describe(DeviceFacts& facts) const {
    constexpr float UsualDpi = 96;
    const PixelSize size = Fit().viewport.size;
    facts.screenWidth = size.x;
    facts.screenHeight = size.y;
    if (SDL_GetDisplayDPI(0, &facts.screenDpi, nullptr, nullptr) != 0) facts.screenDpi = UsualDpi;
    if (const GLubyte* name = glGetString(GL_RENDERER)) facts.gpu = reinterpret_cast<const char*>(name);
}

void Window::SetKeepAwake(bool keepsAwake) {
    keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::Ask(const Dialog& dialog) {
    constexpr int Yes = 1;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Yes, dialog.yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, dialog.no.c_str()},
    }};
    const SDL_MessageBoxData box{
        .flags = SDL_MESSAGEBOX_INFORMATION,
        .window = _window->Get(),
        .title = dialog.title.c_str(),
        .message = dialog.message.c_str(),
        .numbuttons = dialog.no.empty() ? 1 : 2,
        .buttons = buttons.data(),
    };
    int pressed = 0;
    // A box that can't be shown, or is closed without a button, counts as a no.
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == Yes;
}

bool Window::OpenLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;  // as one argument to the system's opener; no shell reads it
}

}  // namespace Platform::Desktop
