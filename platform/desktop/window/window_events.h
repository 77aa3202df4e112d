#pragma once

#include "platform/desktop/window/screen_fit.h"

union SDL_Event;

namespace Platform::Desktop {

/// Tells the current world what an event means on a phone: the left button is the finger, Escape the back
/// key, and minimising a pause.
void Deliver(const SDL_Event& event, const ScreenFit& fit);

}  // namespace Platform::Desktop
