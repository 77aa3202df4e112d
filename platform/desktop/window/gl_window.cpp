/*
 * Opens an SDL window with an OpenGL ES 3 context and manages which thread has that context. The
 * constructor sets hints, starts the video system, sets context attributes and then makes window
 * and context, in that order, because each step reads what came before. Failures go through
 * `Fail`, which releases what exists so far.
 */
#include "platform/desktop/window/gl_window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Platform::Desktop {
namespace {

constexpr const char* NoDisplay = "there is no display to open a window on";

/// Asked first, because the libraries that SDL would try complain aloud.
bool IsAnyDisplayNamed() {
    // A driver named by hint counts too, which lets the off-screen window pass without a display.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// If the display can't be reached, SDL falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    // Call only after the video system has started; before that the driver's name is null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

GlWindow::GlWindow(Place place, Engine::PixelSize size) : GlWindow(place, [size] { return size; }) {}

GlWindow::GlWindow(Place place, Engine::FunctionRef<Engine::PixelSize()> chooseSize) {
    if (place == Place::Offscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would turn an interrupt signal into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!IsAnyDisplayNamed()) Fail(NoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string(NoDisplay) + ": " + SDL_GetError());
    if (FellBackOnNoDisplay()) Fail(NoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Called only now, so that the choice can ask SDL about the display.
    const Engine::PixelSize size = chooseSize();
    _window = SDL_CreateWindow("Snug", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Without a window the context stays null too, so one check covers both.
    if (!_context) Fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

GlWindow::~GlWindow() {
    Close();
}

Engine::PixelSize GlWindow::DrawableSize() const {
    // In pixels, which can be more than the window's own size on a dense display.
    Engine::PixelSize size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() const {
    SDL_GL_SwapWindow(_window);
    glFlush();  // an off-screen window's swap does nothing, and a driver that is never flushed keeps it all
}

void GlWindow::LetGoOfContext() const {
    SDL_GL_MakeCurrent(_window, nullptr);
}

bool GlWindow::TryToTakeContext() const {
    return SDL_GL_MakeCurrent(_window, _context) == 0;
}

GlWindow::SharedContext::SharedContext(const GlWindow& window) : _window(window._window) {
    // Sharing is with the context current on this thread, so the window's must be current here.
    // The attribute is global and is reset below, so that later contexts don't share by accident.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    _context = SDL_GL_CreateContext(_window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
}

GlWindow::SharedContext::~SharedContext() {
    if (!_context) return;
    // Acts on the current context, so this must end on the thread where it is current.
    glFinish();
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_GL_DeleteContext(_context);
}

void GlWindow::Fail(const std::string& problem) {
    // A constructor that throws doesn't run the destructor, so the clean-up happens here.
    Close();
    throw std::runtime_error(problem);
}

void GlWindow::Close() {
    // The context goes before the window it was made for.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL ends entirely only when no other subsystem is in use.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace Platform::Desktop
