/*
 * Turns seconds into whole frames and steps the current world by them; only a stay in the
 * background skips the clocks ahead instead, with the world paused.
 */
#include "tools/playtest/frames.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <date/date.h>

#include "engine/input/input.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Playtest {

using namespace Engine;

int64_t FramesIn(double seconds) {
    // Rounds to the nearest: 0.25 seconds is 15 frames, and 0.004 is none.
    return std::llround(seconds / FrameSeconds);
}

void RunFrames(int64_t count) {
    for (; count > 0; --count) World::Current().RunFrame(FrameSeconds);
}

void RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(FunctionRef<bool()> condition, double seconds) {
    // A condition that already holds costs no frame. It is asked once more after the loop, so it
    // must bear being asked twice.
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

int64_t ParseInstant(const std::string& text) {
    for (const char* format : {"%FT%TZ", "%FT%T%Ez"}) {
        // Each format gets a fresh stream, as a failed parse spoils the old one; `peek` turns down
        // trailing text. With an offset, 10:00:00+07:00 means 03:00 UTC.
        std::istringstream stream(text);
        date::sys_time<std::chrono::milliseconds> instant;
        if (date::from_stream(stream, format, instant) && stream.peek() == EOF) {
            return instant.time_since_epoch().count();
        }
    }
    throw std::invalid_argument("expected a time like 2026-03-02T10:00:00Z");
}

}  // namespace Playtest
