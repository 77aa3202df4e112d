/*
 * Gives the logical screen a fixed width and a height that follows the window's shape between two
 * limits, then maps window fractions onto it.
 */
#include "platform/desktop/window/screen_fit.h"

#include <algorithm>

#include "engine/world/screen.h"

namespace Platform::Desktop {

using namespace Engine;

ScreenFit::ScreenFit(PixelSize window) : windowSize(glm::max(window, 1)) {
    const Vec2 room(windowSize);
    const float height = std::round(LogicalScreen::Width * room.y / room.x);
    logicalSize = {LogicalScreen::Width,
                   std::clamp(height, LogicalScreen::MinHeight, LogicalScreen::MaxHeight)};
    const float scale = std::min(room.x / logicalSize.x, room.y / logicalSize.y);
    viewport.size = glm::max(PixelSize(glm::round(logicalSize * scale)), 1);
    // A window wider or taller than the limits allow leaves equal bars on two sides. ToLogical
    // puts points in the bars below 0 or beyond logicalSize.
    viewport.origin = (windowSize - viewport.size) / 2;
}

Vec2 ScreenFit::ToLogical(Vec2 fraction) const {
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(windowSize);
    return (pixel - Vec2(viewport.origin)) / Vec2(viewport.size) * logicalSize;
}

}  // namespace Platform::Desktop
