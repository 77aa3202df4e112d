#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace Engine {

/// Game time and real time, in seconds since launch and constant within a frame; and the wall clock.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    /// The most game time that one frame can take at scale 1, so that a hitch skips nothing.
    static constexpr double LongestFrame = 1.0 / 3;

    /// With a start, the wall clock begins there and moves with real time. Without, it is the device's.
    explicit Clock(std::optional<int64_t> wallStartMs = {});

    double Now() const { return _now; }
    float Delta() const { return _delta; }
    double RealNow() const { return _realNow; }
    float RealDelta() const { return _realDelta; }
    int64_t Frame() const { return _frame; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

    /// Milliseconds since 1970 began in UTC. Any thread may ask.
    int64_t UnixMs() const;
    /// Sets a wall clock that was given a start, as a player who sets the device's date; real time goes on as
    /// before. False for the device's own clock, which is left as it is.
    bool SetWall(int64_t unixMs);
    /// Seconds that the device's time zone is ahead of UTC at an instant. Any thread may ask.
    static int UtcOffset(int64_t unixSeconds);

    void BeginFrame(double realSeconds);
    /// Lets real time and the wall clock pass without a frame, as while the app is in the background.
    void Skip(double realSeconds);

private:
    const bool _hasWallStart;
    std::atomic<int64_t> _wallStartMs;  // where the wall clock was when real time began
    double _now = 0;
    std::atomic<double> _realNow = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    int64_t _frame = 0;
};

/// The world's clock.
Clock& Time();

}  // namespace Engine
