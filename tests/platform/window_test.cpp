/*
 * Checks how a window's pixels map to the portrait screen, and how SDL events become fingers,
 * keys, focus and pauses. Send hands an event to Deliver with a ScreenFit worked out from the
 * window's present size, then runs frames so that the listeners can write into seen. The tests
 * compare seen, or the world's own state, with what is expected.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "platform/desktop/window/gl_window.h"
#include "platform/desktop/window/window_events.h"
#include "tests/support/world_test.h"

using namespace Engine;
using namespace Platform::Desktop;

namespace {

TEST(ScreenFitTest, TheScreenIsAsTallAsAllowedAndCentred) {
    // At 540 pixels wide the scale is 2. 540x1400 would give a height of 2800, which is cut to
    // 2400, or 1200 pixels, with (1400 - 1200) / 2 = 100 left above. 1940x960 keeps 1920 and has
    // (1940 - 540) / 2 = 700 at the side. An empty window still gets a viewport of one pixel.
    const struct {
        PixelSize window;
        float height;
        PixelRect viewport;
    } cases[] = {
        {{540, 960}, 1920, {{0, 0}, {540, 960}}},
        {{540, 1080}, 2160, {{0, 0}, {540, 1080}}},
        {{540, 1400}, 2400, {{0, 100}, {540, 1200}}},
        {{1940, 960}, 1920, {{700, 0}, {540, 960}}},
        {{0, 0}, 1920, {{0, 0}, {1, 1}}},
    };
    for (const auto& [window, height, viewport] : cases) {
        const ScreenFit fit(window);
        EXPECT_EQ(fit.logicalSize.y, height) << window.x << "x" << window.y;
        EXPECT_EQ(fit.viewport, viewport) << window.x << "x" << window.y;
    }
}

/// A window of 940x960, with a border of 200 on either side, and a world that notes what reaches it.
class WindowTest : public Testing::WorldTest, public Tracked {
protected:
    WindowTest() {
        const auto note = [this](const char* what) {
            return [this, what](const Finger& finger) {
                const Vec2 at = glm::round(finger.position);
                seen.push_back(fmt::format("{} {},{}", finger.isCancelled ? "cancel" : what, at.x, at.y));
            };
        };
        Input().OnFingerDown.Add(*this, note("down"));
        Input().OnFingerUp.Add(*this, note("up"));
        Input().OnKey.Add(*this, [this](Key key) { seen.emplace_back(key == Key::Back ? "back" : "key"); });
    }

    void Send(const SDL_Event& event) {
        Deliver(event, ScreenFit(window.DrawableSize()));
        RunFrames();
    }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Send(
            {.button = {
                 .type = type, .windowID = SDL_GetWindowID(window.Get()), .button = button, .x = x, .y = y}});
    }
    void Change(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    GlWindow window{GlWindow::Place::Offscreen, {940, 960}};
    std::vector<std::string> seen;
};

TEST_F(WindowTest, TheLeftButtonIsAFingerOnTheScreenAndEscapeIsBack) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);  // on the border
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    Mouse(SDL_MOUSEBUTTONUP, 2000, 900);
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    // Pixels count by their centres and y grows upwards: 300,100 gives 100.5 * 2 = 201 and 1920 -
    // 201 = 1719. The release at x = 2000 is clamped to 1080 instead of being lost, so the finger
    // does come up. The border, the right button and the key repeat leave no note.
    EXPECT_THAT(seen, testing::ElementsAre("down 201,1719", "up 1080,119", "back"));
}

TEST_F(WindowTest, TheWindowsLifeIsThePhones) {
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    // Losing the focus cancels the finger where it last was, but the world runs on; it takes
    // minimizing to pause it.
    Change(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(seen.back(), "cancel 201,1719");
    EXPECT_FALSE(world->IsFocused());
    EXPECT_FALSE(world->IsPaused());

    Change(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(world->IsPaused());
    Change(SDL_WINDOWEVENT_RESTORED);
    Change(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(world->IsFocused() && !world->IsPaused());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(display.isQuitRequested);
}

}  // namespace
