/*
 * Reports the engine's own screen size, cut to whole pixels, with a fixed density and no real
 * graphics device.
 */
#include "platform/desktop/display.h"

#include "engine/world/screen.h"

namespace Platform::Desktop {

void Display::Describe(DeviceFacts& facts) const {
    constexpr float PhoneDpi = 420;
    facts.screenWidth = static_cast<int>(Engine::Screen().Size().x);
    facts.screenHeight = static_cast<int>(Engine::Screen().Size().y);
    facts.screenDpi = PhoneDpi;
    facts.gpu = "none";
}

}  // namespace Platform::Desktop
