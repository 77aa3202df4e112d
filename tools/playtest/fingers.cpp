/*
 * Feeds each change of a touch to the input and runs a frame after it, so a tap takes two frames,
 * and a drag of 0.1 seconds eight: one down, six moving, one up.
 */
#include "tools/playtest/fingers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "tools/playtest/frames.h"

namespace Playtest {

using namespace Engine;

void FingerDown(Vec2 position) {
    Input().FeedDown(position);
    RunFrames();
}

void FingerMove(Vec2 to, double seconds) {
    const Vec2 from = Input().PointerPosition();
    // Zero seconds still gives one move, straight to the end; 0.3 seconds gives 18, the last
    // exactly on `to`.
    const int64_t frames = std::max<int64_t>(1, FramesIn(seconds));
    for (int64_t frame = 1; frame <= frames; ++frame) {
        Input().FeedMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
}

void FingerUp() {
    Input().FeedUp(Input().PointerPosition());
    RunFrames();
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

}  // namespace Playtest
