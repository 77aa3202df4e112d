/*
 * Advances game time by capped, scaled steps and real time by the full ones. A wall clock with a
 * start is derived from real time; otherwise the system's is read.
 */
#include "engine/world/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/world/time_hold.h"
#include "engine/world/world.h"

namespace Engine {

Clock::Clock(std::optional<int64_t> wallStartMs)
    : _hasWallStart(wallStartMs.has_value()), _wallStartMs(wallStartMs.value_or(0)) {}

int64_t Clock::UnixMs() const {
    using namespace std::chrono;
    if (_hasWallStart) return _wallStartMs + std::llround(_realNow * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool Clock::SetWall(int64_t unixMs) {
    if (!_hasWallStart) return false;
    // Stores the start that yields the wanted time now: 10 s in, 50000 is stored as 40000, to
    // which `UnixMs` adds 10000.
    _wallStartMs = unixMs - std::llround(_realNow * 1000);
    return true;
}

int Clock::UtcOffset(int64_t unixSeconds) {
    tzset();  // the zone can change while the game runs
    const std::time_t instant = unixSeconds;
    std::tm local{};
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::BeginFrame(double realSeconds) {
    // A hitch of 2 s at scale 0.5 adds 1/3 * 0.5, about 0.17 s, of game time.
    const double gameSeconds = TimeHold::IsAny() ? 0 : std::min(realSeconds, LongestFrame) * _scale;
    ++_frame;
    _now += gameSeconds;
    _delta = static_cast<float>(gameSeconds);
    _realDelta = static_cast<float>(realSeconds);
    Skip(realSeconds);
}

void Clock::Skip(double realSeconds) {
    _realNow += realSeconds;
}

Clock& Time() {
    return Service<Clock>();
}

}  // namespace Engine
