#pragma once

#include <string>

#include "engine/draw/picture.h"
#include "platform/desktop/window/gl_window.h"
#include "tests/support/world_test.h"

namespace Testing {

/// A `WorldTest` with a renderer, for tests that look at real pixels (`CaptureScreen`). It needs no display.
class DrawingTest : public WorldTest {
protected:
    DrawingTest();
    ~DrawingTest() override;

    /// "#RRGGBB", at fractions of the picture's size.
    static std::string ColorAt(const Engine::Picture& picture, Engine::Vec2 fraction);

private:
    Platform::Desktop::GlWindow _window;
};

}  // namespace Testing
