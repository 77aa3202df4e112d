/*
 * Keeps the logical screen's height and insets, and tells listeners only about real changes.
 */
#include "engine/world/screen.h"

#include <algorithm>

#include "engine/world/world.h"

namespace Engine {

void LogicalScreen::Resize(float height, float topInset, float bottomInset) {
    height = std::clamp(height, MinHeight, MaxHeight);
    // Compared after clamping: 3000 and then 2500 both become 2400, so the second raises nothing.
    if (height == _height && topInset == _topInset && bottomInset == _bottomInset) return;
    _height = height;
    _topInset = topInset;
    _bottomInset = bottomInset;
    OnResized.Raise();
}

LogicalScreen& Screen() {
    return Service<LogicalScreen>();
}

}  // namespace Engine
