/*
 * Turns play requests into haptic presets, either singly or from a repeating coroutine. Both ways
 * share one time stamp, which drops a pulse that follows the last too closely.
 */
#include "framework/audio/vibration_manager.h"

#include "platform/haptics.h"

namespace Orbkit {
namespace {

constexpr double ShortestGap = 0.8;     // seconds of real time
constexpr double RepeatInterval = 0.9;  // seconds of game time
constexpr double ClockRounding = 1e-6;  // a sum of frames may fall this short of the gap

}  // namespace

void VibrationSettings::Describe(Type<VibrationSettings>& type) {
    type.Field("status", &VibrationSettings::status);
}

void VibrationManager::SetStatus(bool isOn) {
    if (Change(&SaveData::status, isOn)) OnStatusChanged.Raise(isOn);
}

void VibrationManager::Play(bool loop, EHapticType type) {
    if (!Status()) return;
    if (loop) {
        StopLoopPlay();
        crLoopPlay = Run(Repeat(type));
    } else {
        CallHapticPlay(type);
    }
}

void VibrationManager::CallHapticPlay(EHapticType type) {
    const double now = Time().RealNow();
    // A pulse 0.5 s after the last is dropped, not queued, and leaves the time stamp alone, so
    // refused requests don't postpone the next one.
    if (now - timeHapticPlay < ShortestGap - ClockRounding) return;
    timeHapticPlay = now;
    Service<Platform::Haptics>().PlayPreset(static_cast<int>(type));
}

Task<> VibrationManager::Repeat(EHapticType type) {
    while (true) {
        CallHapticPlay(type);
        // The wait is in game time but the gap in real time: at double speed 0.9 s lasts 0.45 s,
        // so every other pulse is dropped.
        co_await Delay(RepeatInterval);
    }
}

void VibrationManager::SetData(const std::string& data) {
    Saveable::SetData(data);
    OnStatusChanged.Raise(Status());
}

}  // namespace Orbkit
