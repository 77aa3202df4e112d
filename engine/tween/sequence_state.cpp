/*
 * Plays steps on one time line. Insert and Wait lengthen the pass before it begins; Show then
 * turns progress into a playhead and seeks the steps to their own local times, and Rearm rewinds
 * them for another forward pass.
 */
#include "engine/tween/sequence_state.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SequenceState::SequenceState(Handle owner) : TweenState(owner, 0) {
    settings.ease = Ease::Linear;
}

void SequenceState::Insert(double at, TweenState* step) {
    if (!step) return;
    if (HasBegun() || IsStep()) throw std::logic_error("a sequence that is in use takes no more steps");
    if (step == this || step->HasBegun() || step->IsStep())
        throw std::logic_error("a tween that is in use can't become a step");

    at = std::max(at, 0.0);
    step->MakeStep();
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::start), {at, step});
    // The step's length is read once, here, so a later change to its delay or loops would not move
    // the end.
    _passSeconds = std::max(_passSeconds, at + step->TotalSeconds());
}

void SequenceState::Append(TweenState* step) {
    // After Wait(1), a step of 0.5 seconds runs from 1 to 1.5, and a Join that follows starts at 1
    // too.
    _joinTime = _passSeconds;
    Join(step);
}

void SequenceState::Wait(double seconds) {
    _passSeconds += std::max(seconds, 0.0);
    _joinTime = _passSeconds;
}

void SequenceState::End() {
    TweenState::End();
    for (const Step& step : _steps) {
        // The runner skips steps and frees only what has ended, so without this they would stay in
        // its list.
        if (step.tween) step.tween->End();
    }
}

// Steps are visited in the direction of travel, so that of two that share a value the nearer one has the say.
void SequenceState::Show(double progress, int64_t /*laps*/) {
    const double playhead = std::clamp(progress, 0.0, 1.0) * _passSeconds;
    const bool goesBack = playhead < std::exchange(_playhead, playhead);
    // A step's callback may seek this sequence again; _playhead then differs and the outdated walk
    // stops.
    for (size_t i = 0; i < _steps.size() && _playhead == playhead; ++i) {
        const Step& step = _steps[goesBack ? _steps.size() - 1 - i : i];
        if (step.tween) step.tween->Seek(playhead - step.start);
    }
}

void SequenceState::Rearm() {
    _playhead = 0;
    // Last to first, so that where steps share a value the earliest one restores it last.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        if (step->tween) step->tween->Rewind();
    }
}

}  // namespace Engine
