/*
 * Starts tasks through the world's scheduler and keeps only weak links to them, so a job whose
 * state is gone counts as ended.
 */
#include "engine/task/job.h"

#include <algorithm>

#include "engine/task/scheduler.h"
#include "engine/world/world.h"

namespace Engine {

bool Job::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Job::Cancel() const {
    if (const auto state = _state.lock()) state->Cancel();
}

Job TaskGroup::Run(Task<> task, Handle owner) {
    std::erase_if(_jobs, [](const Job& job) { return !job.IsRunning(); });
    const auto state = Service<Scheduler>().Add(std::move(task), owner);
    // Listed before it begins, so that a task which cancels this group before its first wait is
    // reached too.
    _jobs.push_back(Job(state));
    state->Begin();
    return Job(state);
}

void TaskGroup::Cancel() {
    for (const Job& job : std::exchange(_jobs, {})) job.Cancel();
}

bool TaskGroup::IsIdle() const {
    return std::ranges::none_of(_jobs, &Job::IsRunning);
}

}  // namespace Engine
