/*
 * Drives each started coroutine from wait to wait: a wait parks itself and its coroutine in the
 * job's state, and a later poll for the same moment resumes that coroutine once the wait is over.
 */
#include "engine/task/scheduler.h"

namespace Engine {

JobState::JobState(Task<> task, Handle owner) : _task(std::move(task)), _owner(owner), _waiter(_task._frame) {
    _task._frame.promise().job = this;
}

void JobState::Begin() {
    Advance();
}

void JobState::Poll(Wait::Moment moment) {
    if (!_isEnded && _wait->When() == moment) Advance();
}

void JobState::Park(Wait& wait, std::coroutine_handle<> waiter) {
    _wait = &wait;
    _waiter = waiter;
}

void JobState::Cancel() {
    _isEnded = true;
    // A running coroutine's frame can't be destroyed under it; `Advance` does it once control is
    // back.
    if (!_isOnStack) _task = {};
}

void JobState::Advance() {
    _isOnStack = true;
    try {
        // Without a wait this is the first start. `IsOver` may itself cancel the job, so
        // `_isEnded` is read after it.
        if (!_wait || (_wait->IsOver() && !_isEnded)) _waiter.resume();
        if (_task._frame.done()) {
            _isEnded = true;
            _task.await_resume();
        }
    } catch (...) {
        _isEnded = true;
        LogCurrentException(_owner);
    }
    _isOnStack = false;
    if (_isEnded) _task = {};
}

std::shared_ptr<JobState> Scheduler::Add(Task<> task, Handle owner) {
    return _jobs.emplace_back(std::make_shared<JobState>(std::move(task), owner));
}

void Scheduler::Poll(Wait::Moment moment) {
    // A resumed coroutine may add jobs and so move the vector: hence the index, and the count
    // taken beforehand.
    for (size_t i = 0, count = _jobs.size(); i < count; ++i) _jobs[i]->Poll(moment);
    std::erase_if(_jobs, [](const auto& job) { return !job->IsRunning(); });
}

void Scheduler::CancelAll() {
    while (!_jobs.empty()) {
        for (const auto& job : std::exchange(_jobs, {})) job->Cancel();
    }
}

}  // namespace Engine
