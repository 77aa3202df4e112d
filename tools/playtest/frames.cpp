#include "tools/playtest/frames.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Playtest {

using namespace Engine;

int64_t FramesIn(double seconds) {
    return std::llround(seconds / FrameSeconds);
}

void RunFrames(int64_t count) {
    for (; count > 0; --count) World::Current().RunFrame(FrameSeconds);
}

void RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(FunctionRef<bool()> condition, double seconds) {
    for (int64_t left = FramesIn(seconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

void StayInBackground(double seconds) {
    World& world = World::Current();
    Input().FeedCancel();
    world.SetFocused(false);
    world.SetPaused(true);
    Time().Skip(seconds);
    world.SetPaused(false);
    world.SetFocused(true);
}

}  // namespace Playtest
