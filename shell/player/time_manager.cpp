/*
 * Runs the level's countdown and play clock as coroutines that wait one tick at a time, and adds
 * up the foreground time from readings of the real clock. Each level clock is held by a job
 * handle, which is cancelled before another routine takes its place. Changes go out through static
 * events, whose listeners may stop or restart the countdown.
 */
#include "shell/player/time_manager.h"

#include "levelplay/flow/general_game_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr float Tick = 1;  // seconds of game time

bool IsTimerRemoved() {
    // Outside a game flow no timer can have been removed, so a missing manager counts as false.
    const GeneralGameManager* flow = GeneralGameManager::Existing();
    return flow && flow->RemoveTimerUsed;
}

}  // namespace

void TimeManager::InitTimer(float duration) {
    StopTimer();
    _isPaused = false;
    StartTimer(duration);
    StartTimerForPlaytime();
}

void TimeManager::StopTimer() {
    // The member is emptied before the cancel, so whatever runs during the cancellation finds no
    // old handle there.
    std::exchange(_countdownRoutine, {}).Cancel();
    std::exchange(_playTimeRoutine, {}).Cancel();
}

void TimeManager::StartTimer(float time) {
    std::exchange(_countdownRoutine, {}).Cancel();
    _currentTime = time;
    // The handle is in place before any listener hears of it, so that each can stop or restart the clock.
    if (time > 0) _countdownRoutine = Run(CountDown());
    OnTimeChanged.Raise(time);
    if (time <= 0) OnTimeEnded.Raise();
}

void TimeManager::StartTimerForPlaytime() {
    _playTimeRoutine.Cancel();
    _playTime = 0;
    _playTimeRoutine = Run(CountPlayTime());
}

void TimeManager::RefreshTimer() {
    // After an end at 0 and `AddTime(30)`, the countdown starts again from 30. With nothing added,
    // it raises the end event once more.
    if (!_countdownRoutine.IsRunning()) StartTimer(_currentTime);
}

void TimeManager::AddTime(float value) {
    _currentTime += value;
    OnTimeAdded.Raise(value);
}

Task<> TimeManager::CountDown() {
    while (_currentTime > 0) {
        co_await Delay(Tick);
        // The wait comes before this check, so a paused countdown still wakes once a tick and goes
        // on by itself when the pause ends.
        if (_isPaused || IsTimerRemoved()) continue;
        // The time is read afresh on each round: with 10 left, 5 added during the wait make it 14
        // at this tick.
        _currentTime -= Tick;
        OnTimeChanged.Raise(_currentTime);
    }
    // The handle is emptied before the event, so a listener that calls `RefreshTimer` finds no
    // running countdown and can start one.
    _countdownRoutine = {};
    OnTimeEnded.Raise();
}

Task<> TimeManager::CountPlayTime() {
    while (true) {
        co_await Delay(Tick);
        // Neither a pause nor a removed timer holds this clock back.
        _playTime += Tick;
        OnPlayTimeChanged.Raise(_playTime);
    }
}

void TimeManager::OnCreate() {
    SingletonMono::OnCreate();
    _lastSavedOnlineRealtime = Time().RealNow();
}

void TimeManager::OnAppFocus(bool isFocused) {
    // Only a loss of focus banks the stretch; a return just moves its start. With 60 seconds in
    // front, 30 away and 10 back, the total is 70.
    if (!isFocused) _totalOnlineTimeSaved += CurrentStretch();
    _lastSavedOnlineRealtime = Time().RealNow();
}

double TimeManager::CurrentStretch() const {
    return Time().RealNow() - _lastSavedOnlineRealtime;
}

float TimeManager::RealTimeOnlineDuration() const {
    // Out of focus the last stretch is already in the saved total, and adding it again would count
    // time in the background.
    const double thisRun = _totalOnlineTimeSaved + (World::Current().IsFocused() ? CurrentStretch() : 0);
    return static_cast<float>(UserData::I().TotalOnlinePlayTime() + thisRun);
}

void TimeManager::ResetOnlineRewardTimer() {
    UserData::I().SetTotalOnlinePlayTime(0);
    _totalOnlineTimeSaved = 0;
    _lastSavedOnlineRealtime = Time().RealNow();
}

}  // namespace Qelta::Game
