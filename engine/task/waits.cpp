/*
 * Decides when a wait is over by comparing the world's clock with a frame number or deadline fixed
 * when the wait was made.
 */
#include "engine/task/waits.h"

#include "engine/task/job.h"
#include "engine/task/scheduler.h"
#include "engine/world/clock.h"

namespace Engine {
namespace {

/// Keeps rounding from costing a frame: six sixtieths of a second are a tenth.
constexpr double Slack = 1e-5;

}  // namespace

void Wait::Park(JobState& job, std::coroutine_handle<> waiter) {
    job.Park(*this, waiter);
}

NextFrame::NextFrame(int count) : _frame(Time().Frame() + count) {}

bool NextFrame::IsOver() {
    return Time().Frame() >= _frame;
}

Delay::Delay(double seconds) : _deadline(Time().Now() + seconds - Slack) {}

bool Delay::IsOver() {
    return _nextFrame.IsOver() && Time().Now() >= _deadline;
}

DelayRealtime::DelayRealtime(double seconds) : _deadline(Time().RealNow() + seconds - Slack) {}

bool DelayRealtime::IsOver() {
    return _nextFrame.IsOver() && Time().RealNow() >= _deadline;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Lives in this coroutine's frame, so destroying the frame cancels the tasks.
    TaskGroup group;
    for (Task<>& task : tasks) group.Run(std::move(task));
    co_await Until([&] { return group.IsIdle(); });
}

}  // namespace Engine
