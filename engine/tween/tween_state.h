#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/tween.h"

namespace Engine {

/// What a `Tween` points at: delay, loops, ease and callbacks around a pass that a subclass shows.
///
/// Ending one only empties its handles; the runner frees it later, so a callback can never pull it from
/// under the code that is calling.
class TweenState : public Tracked {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        std::string id;
    };

    TweenState(Handle target, double passSeconds);

    /// Tweens start and end all through play, so the memory of one that has gone is kept for the next of
    /// the same size, and a frame that starts a tween needn't allocate.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size) noexcept;

    Handle Target() const { return _target; }
    /// With the delay and all loops.
    double TotalSeconds() const;
    bool HasBegun() const { return _hasBegun; }
    bool HasEnded() const { return !GetHandle(); }
    bool IsActive() const { return !HasEnded() && _target && !_isComplete; }

    bool IsStep() const { return _isStep; }
    /// Leaves it to a sequence to say what time it is.
    void MakeStep() { _isStep = true; }

    void Advance(double seconds) { Seek(_time + seconds); }
    /// Shows the state at a time, counted from before the delay, and makes the calls that are due.
    void Seek(double time);
    /// Goes back to before the start, ready to complete once more. The start value is kept.
    void Rewind();
    void Complete();
    virtual void End() { Expire(); }

    Settings settings;
    Event<> onStart;
    Event<> onUpdate;
    Event<> onComplete;

protected:
    /// The time to read start values.
    virtual void Begin() {}
    /// `progress` is eased. `laps` counts the incremental loops that went before.
    virtual void Show(double /*progress*/, int64_t /*laps*/) {}
    /// A forward pass is about to begin again.
    virtual void Rearm() {}

    double _passSeconds;

private:
    double PlaySeconds() const;
    bool RunsBackwards(int64_t loop) const;
    void ShowPlayed(double played);

    Handle _target;
    double _time = 0;
    double _played = -1;  // seconds past the delay that are on show; -1 for anything before
    int64_t _loop = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isStep = false;
};

}  // namespace Engine
