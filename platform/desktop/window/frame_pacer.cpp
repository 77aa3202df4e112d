#include "platform/desktop/window/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Platform::Desktop {
namespace {

using Seconds = std::chrono::duration<double>;

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer() : _lapStart(Now()), _due(_lapStart) {}

void FramePacer::SetRate(int framesPerSecond) {
    _period = 1.0 / std::max(framesPerSecond, 1);
}

void FramePacer::SleepUntilNextFrame() {
    // Counting from when the last frame was due makes up for oversleeping; a hitch is not made up for.
    const double now = Now();
    _due = std::max(_due + _period, now);
    std::this_thread::sleep_for(Seconds(_due - now));
}

double FramePacer::Lap() {
    const double previous = std::exchange(_lapStart, Now());
    return _lapStart - previous;
}

}  // namespace Platform::Desktop
