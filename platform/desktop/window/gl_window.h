#pragma once

#include "engine/core/function_ref.h"
#include "engine/draw/picture.h"

struct SDL_Window;

namespace Platform::Desktop {

/// A window whose OpenGL ES 3 context is current for as long as it lives. It begins hidden.
class GlWindow {
public:
    enum class Place {
        Desktop,
        Offscreen,  ///< needs no display, and leaves the signals alone
    };

    /// Throws `std::runtime_error` with one line that says what is missing.
    GlWindow(Place place, Engine::PixelSize size);
    /// With the size chosen once the display is known, and before the window is made.
    GlWindow(Place place, Engine::FunctionRef<Engine::PixelSize()> chooseSize);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Get() const { return _window; }
    Engine::PixelSize DrawableSize() const;
    /// Shows what was drawn, and hands the driver all of the frame's work.
    void Present() const;
    /// The context is current on the thread that made the window until it lets go of it there, and then on
    /// the one that takes it.
    void LetGoOfContext() const;
    /// Whether it could: a driver may let a window be current in one thread at a time.
    bool TryToTakeContext() const;

    class SharedContext;

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

/// A second context with the objects of a window's, for work beside the window's: made where the window's is
/// current, it is current there in its stead, which leaves the window's free for another thread to take.
/// Ending it waits for the driver to finish its work.
class GlWindow::SharedContext {
public:
    explicit SharedContext(const GlWindow& window);
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;
    ~SharedContext();

    /// Whether the driver made it. If not, the window's context is still current.
    explicit operator bool() const { return _context != nullptr; }

private:
    SDL_Window* _window;
    void* _context;
};

}  // namespace Platform::Desktop
