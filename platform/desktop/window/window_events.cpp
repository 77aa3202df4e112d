/*
 * Translates SDL events into input and life-cycle changes of the current world. Mouse positions
 * pass through the window's fit to become logical points, keys and text go to the input directly,
 * and window events set the world's focus and pause. Events of other kinds are dropped.
 */
#include "platform/desktop/window/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/world/world.h"
#include "platform/device.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

void DeliverMouse(Uint32 type, Uint32 windowId, Vec2 mouse, const ScreenFit& fit) {
    PixelSize window(1);  // in the mouse's units, which on a dense display aren't pixels
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &window.x, &window.y);
    // Half a unit aims at the middle of the mouse's pixel: in a window 100 wide, the outermost
    // pixels become 0.005 and 0.995, never the very edge.
    const Vec2 point = fit.ToLogical((mouse + 0.5f) / Vec2(window));
    const Vec2 onScreen = glm::clamp(point, Vec2(0), fit.logicalSize);  // a finger can't leave the glass
    if (type == SDL_MOUSEMOTION) Input().FeedMove(onScreen);
    // The points are equal only if clamping changed nothing, so a press in the bars is ignored.
    // Moves and releases count there too, at the nearest edge, so that a drag that leaves the
    // screen still ends.
    if (type == SDL_MOUSEBUTTONDOWN && point == onScreen) Input().FeedDown(onScreen);
    if (type == SDL_MOUSEBUTTONUP) Input().FeedUp(onScreen);
}

void DeliverKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Handled before the check for repeats, so that holding Backspace goes on erasing while Escape
    // and Enter count once a press.
    if (key == SDLK_BACKSPACE) Input().FeedKey(Key::Backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) Input().FeedKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input().FeedKey(Key::Enter);
}

void DeliverLife(Uint8 change) {
    World& world = World::Current();
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Ends a touch in progress first, since the release may happen where this window no
            // longer hears of it. Losing focus alone doesn't pause the world; minimising or hiding
            // does.
            Input().FeedCancel();
            world.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Input().FeedCancel();
            world.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: world.SetPaused(false); break;
        default: break;
    }
}

}  // namespace

void Deliver(const SDL_Event& event, const ScreenFit& fit) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            DeliverMouse(event.type, event.motion.windowID, {event.motion.x, event.motion.y}, fit);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            DeliverMouse(event.type, event.button.windowID, {event.button.x, event.button.y}, fit);
            break;
        case SDL_KEYDOWN: DeliverKey(event.key); break;
        case SDL_TEXTINPUT: Input().FeedText(event.text.text); break;
        case SDL_WINDOWEVENT: DeliverLife(event.window.event); break;
        case SDL_QUIT: Service<Device>().RequestQuit(); break;  // also SIGINT and SIGTERM
        default: break;
    }
}

}  // namespace Platform::Desktop
