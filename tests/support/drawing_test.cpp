/*
 * Gives a test world a renderer on an offscreen window, and reads colours from its pictures.
 */
#include "tests/support/drawing_test.h"

#include "engine/draw/renderer.h"

namespace Testing {

using namespace Engine;
using Platform::Desktop::GlWindow;

DrawingTest::DrawingTest() : _window(GlWindow::Place::Offscreen, {540, 960}) {
    world->Install<Renderer>();
}

// `_window` is destroyed before the base class's members, so the world must go first, here.
DrawingTest::~DrawingTest() {
    world.reset();  // while its context is there
}

std::string DrawingTest::ColorAt(const Picture& picture, Vec2 fraction) {
    const glm::ivec2 at = fraction * Vec2(picture.Size());
    const Pixel pixel = picture.At(at.x, at.y);
    return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

}  // namespace Testing
