#pragma once

#include <memory>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/task/task.h"
#include "engine/task/waits.h"

namespace Engine {

/// A handle to a coroutine that has been started. Dropping it changes nothing; awaiting it waits until
/// the coroutine has ended, in whatever way.
class Job {
public:
    Job() = default;

    bool IsRunning() const;
    /// Ends the coroutine and runs its destructors: now, or at its next wait if it is the caller.
    void Cancel() const;

    auto operator co_await() const {
        return Until([job = *this] { return !job.IsRunning(); });
    }

private:
    friend class TaskGroup;

    explicit Job(std::weak_ptr<JobState> state) : _state(std::move(state)) {}

    std::weak_ptr<JobState> _state;
};

/// Owns running coroutines, and ends them when it ends. Components have their own (`Run`, `RunTask`);
/// any other owner keeps one as its last member, so that the coroutines end before what they use.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup() { Cancel(); }

    /// Runs the task up to its first wait. An exception that leaves it is logged under `owner`.
    Job Run(Task<> task, Handle owner = {});
    void Cancel();
    bool IsIdle() const;

private:
    std::vector<Job> _jobs;
};

}  // namespace Engine
