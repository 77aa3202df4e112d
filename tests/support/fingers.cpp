/*
 * Plays touches on the current world by feeding the input and running a frame after each step, so
 * that the game sees every position.
 */
#include "tests/support/fingers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/world/world.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr double FramesPerSecond = 60;

void RunFrame() {
    World::Current().RunFrame(1 / FramesPerSecond);
}

}  // namespace

void FingerDown(Vec2 position) {
    Input().FeedDown(position);
    RunFrame();
}

void FingerMove(Vec2 to, double seconds) {
    const Vec2 from = Input().PointerPosition();
    // Half a second makes 30 steps. At least one is made, so a move in 0 s still arrives, and the
    // last step lands on `to`.
    const long frames = std::max(1L, std::lround(seconds * FramesPerSecond));
    for (long frame = 1; frame <= frames; ++frame) {
        Input().FeedMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
}

void FingerUp() {
    Input().FeedUp(Input().PointerPosition());
    RunFrame();
}

void Tap(Vec2 position) {
    FingerDown(position);
    FingerUp();
}

void Drag(Vec2 from, Vec2 to, double seconds) {
    FingerDown(from);
    FingerMove(to, seconds);
    FingerUp();
}

}  // namespace Testing
