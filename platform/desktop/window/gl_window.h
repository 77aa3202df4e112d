#pragma once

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
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Get() const { return _window; }
    Engine::PixelSize DrawableSize() const;
    /// Shows what was drawn, and hands the driver all of the frame's work.
    void Present() const;

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Platform::Desktop
