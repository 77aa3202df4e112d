#pragma once

#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

/// Three clocks, in seconds: the level's countdown and its play clock, which tick once a second of game
/// time, and the real time that the app has spent in the foreground.
class TimeManager final : public SingletonMono<TimeManager> {
public:
    static inline Event<> OnTimeEnded;
    /// With the time left, when the countdown starts and at each tick.
    static inline Event<float> OnTimeChanged;
    static inline Event<float> OnTimeAdded;
    static inline Event<float> OnPlayTimeChanged;

    /// Starts both level clocks afresh, unpaused.
    void InitTimer(float duration);
    /// Stops both level clocks.
    void StopTimer();
    void StartTimer(float time);
    void StartTimerForPlaytime();
    /// Lets the countdown go on from where it stands, if it isn't running.
    void RefreshTimer();
    /// A countdown that has ended stays so until `RefreshTimer`.
    void AddTime(float value);

    /// The countdown skips its ticks while paused. Pauses aren't counted: the last caller wins.
    void PauseTimer(bool isPaused) { _isPaused = isPaused; }
    bool IsPaused() const { return _isPaused; }

    float GetCurrentTime() const { return _currentTime; }
    float GetPlayTime() const { return _playTime; }

    /// The player's saved online time, and this run's.
    float RealTimeOnlineDuration() const;
    void ResetOnlineRewardTimer();

private:
    void OnCreate() override;
    void OnAppFocus(bool isFocused) override;

    Task<> CountDown();
    Task<> CountPlayTime();
    double CurrentStretch() const;

    float _currentTime = 0;
    bool _isPaused = false;
    Job _countdownRoutine;
    float _playTime = 0;
    Job _playTimeRoutine;
    double _totalOnlineTimeSaved = 0;     // of this run, up to the last loss of focus
    double _lastSavedOnlineRealtime = 0;  // when the current stretch in the foreground began
};

}  // namespace Qelta::Game
