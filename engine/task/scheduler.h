#pragma once

#include <memory>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/task/task.h"
#include "engine/task/waits.h"

namespace Engine {

/// One started coroutine, with the coroutines that it is awaiting.
class JobState {
public:
    JobState(Task<> task, Handle owner);

    void Begin();
    /// Resumes the coroutine if its wait belongs to this moment and is over.
    void Poll(Wait::Moment moment);
    void Park(Wait& wait, std::coroutine_handle<> waiter);
    void Cancel();
    bool IsRunning() const { return !_isEnded; }

private:
    void Advance();

    Task<> _task;
    Handle _owner;
    std::coroutine_handle<> _waiter;  // the innermost coroutine
    Wait* _wait = nullptr;            // lives in the waiter's frame
    bool _isOnStack = false;
    bool _isEnded = false;
};

/// Resumes the world's coroutines, in the order in which they were started.
class Scheduler {
public:
    std::shared_ptr<JobState> Add(Task<> task, Handle owner);
    void Poll(Wait::Moment moment);
    void CancelAll();

private:
    std::vector<std::shared_ptr<JobState>> _jobs;
};

}  // namespace Engine
