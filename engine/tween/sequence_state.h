#pragma once

#include <vector>

#include "engine/tween/tween_state.h"

namespace Engine {

/// What a `Sequence` points at.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(Handle owner);

    /// A null step, that of an empty handle, is left out.
    void Insert(double at, TweenState* step);
    void Append(TweenState* step);
    void Join(TweenState* step) { Insert(_joinTime, step); }
    void Wait(double seconds);

    void End() override;

private:
    struct Step {
        double start;
        Ref<TweenState> tween;
    };

    void Show(double progress, int64_t laps) override;
    void Rearm() override;

    std::vector<Step> _steps;  // by start, then in the order they were added
    double _joinTime = 0;
    double _playhead = 0;
};

}  // namespace Engine
