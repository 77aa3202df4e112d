#include "engine/tween/tween_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

/// The length of an endless tween: thirty years, which a sequence can still count with.
constexpr double Forever = 1e9;
/// Keeps rounding from costing a frame.
constexpr double Slack = 1e-5;
constexpr double BeforeStart = -1;

/// Freed memory of one size, each block holding the address of the next.
struct FreeBlocks {
    size_t size = 0;
    void* first = nullptr;
};
/// A size for each kind of tween; a kind beyond these goes back to the heap.
thread_local std::array<FreeBlocks, 8> freeBlocks;

}  // namespace

void* TweenState::operator new(size_t size) {
    for (FreeBlocks& blocks : freeBlocks) {
        if (blocks.size != size || !blocks.first) continue;
        return std::exchange(blocks.first, *static_cast<void**>(blocks.first));
    }
    return ::operator new(size);
}

void TweenState::operator delete(void* memory, size_t size) noexcept {
    for (FreeBlocks& blocks : freeBlocks) {
        if (blocks.size == 0) blocks.size = size;
        if (blocks.size != size) continue;
        *static_cast<void**>(memory) = std::exchange(blocks.first, memory);
        return;
    }
    ::operator delete(memory, size);
}

TweenState::TweenState(Handle target, double passSeconds)
    : _passSeconds(passSeconds > Slack ? passSeconds : 0), _target(target) {}

double TweenState::PlaySeconds() const {
    if (_passSeconds == 0) return 0;
    return settings.loops < 0 ? Forever : _passSeconds * settings.loops;
}

double TweenState::TotalSeconds() const {
    return settings.delay + PlaySeconds();
}

bool TweenState::RunsBackwards(int64_t loop) const {
    return settings.loopType == LoopType::BackAndForth && loop % 2 == 1;
}

void TweenState::Seek(double time) {
    if (!_target) End();
    if (HasEnded()) return;

    _time = time;
    double played = time - settings.delay;
    if (played < -Slack) {
        played = BeforeStart;
    } else {
        played = played >= PlaySeconds() - Slack ? PlaySeconds() : std::max(played, 0.0);
    }
    if (std::exchange(_played, played) == played) return;

    // Each callback may end this tween, or move it on by completing it or its sequence.
    const auto isOvertaken = [&] { return HasEnded() || _played != played; };
    try {
        if (!std::exchange(_hasBegun, true)) {
            Begin();
            onStart.Raise();
        }
        if (!isOvertaken()) ShowPlayed(played);
    } catch (...) {
        LogCurrentException(_target);
        End();
    }
    if (!isOvertaken()) onUpdate.Raise();
    if (isOvertaken() || played < PlaySeconds() || std::exchange(_isComplete, true)) return;
    if (!_isStep) End();
    onComplete.Raise();
}

void TweenState::ShowPlayed(double played) {
    const bool isAtEnd = played == PlaySeconds();
    int64_t loop = 0;
    double part = 0;
    if (isAtEnd) {
        loop = std::max(settings.loops, 1) - 1;
        part = 1;
    } else if (played > 0) {
        loop = static_cast<int64_t>(played / _passSeconds);
        part = played / _passSeconds - static_cast<double>(loop);
    }

    const auto lapsOf = [&](int64_t index) { return settings.loopType == LoopType::Incremental ? index : 0; };
    if (const int64_t previous = std::exchange(_loop, loop); previous < loop) {
        if (!RunsBackwards(previous)) Show(1, lapsOf(previous));
        if (HasEnded() || _played != played) return;
        if (!RunsBackwards(loop)) Rearm();
    }
    Show(Eased(settings.ease, RunsBackwards(loop) ? 1 - part : part), lapsOf(loop));
}

void TweenState::Rewind() {
    Seek(BeforeStart);
    _isComplete = false;
    Rearm();
}

void TweenState::Complete() {
    const bool hasEnd = TotalSeconds() < Forever;
    if (hasEnd) Seek(TotalSeconds());
    if (!hasEnd || _isStep) End();
}

}  // namespace Engine
