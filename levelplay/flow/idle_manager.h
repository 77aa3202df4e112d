#pragma once

#include <optional>

#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

/// Notices that the player has made no progress for a while. A finger on the screen holds the count, but
/// only progress ends the idle time.
class IdleManager final : public SingletonMono<IdleManager> {
public:
    static inline Event<> OnBeginIdle;
    static inline Event<> OnEndIdle;

    /// Watches the scene for progress. The idle time begins after `duration` seconds of game time without.
    void InitTimer(float duration);
    void StartTimer();
    void StopTimer();
    void PauseTimer(bool isPaused) { _isPaused = isPaused; }
    /// Progress was made.
    void RefreshTimer();

    bool IsCounting() const { return _isCounting; }
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused) { PauseTimer(isPaused); }
    bool IsIdle() const { return _isIdle; }
    bool IsTouching() const { return _isTouching; }

private:
    /// Owns the listeners of one level, so that they all end with it.
    struct Watcher final : Tracked {};

    void OnUpdate() override;

    /// Takes `signal`, of every `T` in the scene, for progress.
    template <class T, class Signal>
    void Watch(Signal signal, Inactive inactive = Inactive::Include);
    void SetTouching(bool isTouching);

    std::optional<Watcher> _watcher;
    float _duration = 0;
    float _currentDuration = 0;
    bool _isCounting = false;
    bool _isPaused = false;
    bool _isIdle = false;
    bool _isTouching = false;
};

}  // namespace Qelta::Game
