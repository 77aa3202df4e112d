#pragma once

namespace Platform::Desktop {

/// Holds the frame rate down where vsync is missing or faster.
class FramePacer {
public:
    FramePacer();

    void SetRate(int framesPerSecond);
    /// Returns at once if the frame is late.
    void SleepUntilNextFrame();
    /// Seconds since the last call.
    double Lap();

private:
    double _period = 1.0 / 60;
    double _lapStart;
    double _due;
};

}  // namespace Platform::Desktop
