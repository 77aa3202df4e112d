#pragma once

#include "engine/draw/picture.h"

namespace Platform::Desktop {

/// How the logical screen lies in a window: as tall as its limits allow, as large as fits, and centred.
struct ScreenFit {
    explicit ScreenFit(Engine::PixelSize window);

    /// From fractions of the window, counted from its top left corner as the mouse's are.
    Engine::Vec2 ToLogical(Engine::Vec2 fraction) const;

    Engine::PixelSize windowSize;
    Engine::Vec2 logicalSize;
    Engine::PixelRect viewport;
};

}  // namespace Platform::Desktop
