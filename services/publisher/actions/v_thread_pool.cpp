/*
 * Runs jobs on threads that are added on demand. `Run` enters a job in two lists: it leaves
 * `waiting` when a thread takes it, and `unfinished` only after it has run. The condition variable
 * `changed` serves both sides, waking threads for new jobs and `Await` for ended ones. `End` gives
 * the unfinished jobs their grace, then fires the abort token and joins the threads.
 */
#include "services/publisher/actions/v_thread_pool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "services/publisher/core/vessa_log.h"

namespace Vessa {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

struct VThreadPool::State {
    struct Job {
        int64_t id;
        std::function<void()> run;
        std::shared_ptr<const void> holds;
    };
    struct Unfinished {
        int64_t id;
        steady_clock::time_point handedIn;
    };

    void Work() {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs are waiting, so the queue is
        // emptied before the thread ends.
        while (changed.wait(lock, abort.get_token(), [&] { return !waiting.empty(); })) {
            const Job job = std::move(waiting.front());
            waiting.erase(waiting.begin());
            // Without this, only one job could run at a time, and `Run` would block the main
            // thread meanwhile.
            lock.unlock();
            try {
                job.run();
            } catch (const std::exception& error) {
                CoreLogger::Warning(error.what());
            }
            lock.lock();
            std::erase_if(unfinished, [&](const Unfinished& each) { return each.id == job.id; });
            changed.notify_all();
        }
    }

    /// Waits until the job has ended, or is older than `age`.
    void Await(std::unique_lock<std::mutex>& lock, int64_t id, double age) {
        const auto job = std::ranges::find(unfinished, id, &Unfinished::id);
        if (job == unfinished.end()) return;
        // The deadline is worked out before the wait, because the list may change while the lock
        // is released, and `job` may then no longer be valid. Age counts from the handing in: with
        // an age of 1.2 s, a job handed in 1 s ago gets 0.2 s more.
        changed.wait_until(lock, job->handedIn + Seconds(age), [&] {
            return std::ranges::find(unfinished, id, &Unfinished::id) == unfinished.end();
        });
    }

    std::stop_source abort;
    std::vector<std::jthread> threads;
    int64_t jobCount = 0;

    std::mutex mutex;  // guards all below
    std::condition_variable_any changed;
    // A job is handed in every few seconds: these keep their memory, so that doing so needn't allocate.
    std::vector<Job> waiting;
    std::vector<Unfinished> unfinished;  // by id
};

VThreadPool::VThreadPool() : _state(std::make_unique<State>()) {
    Engine::World::Current().OnEnding.Add(*this, &VThreadPool::End);
}

VThreadPool::~VThreadPool() {
    End();
}

void VThreadPool::Run(std::function<void()> job, std::shared_ptr<const void> holds) {
    if (_state->abort.stop_requested()) return;
    // Needs no lock, as only the main thread counts.
    const int64_t id = _state->jobCount++;
    std::unique_lock lock(_state->mutex);
    _state->waiting.push_back({id, std::move(job), std::move(holds)});
    _state->unfinished.push_back({id, steady_clock::now()});
    // Keeps at least one thread for each unfinished job. With three threads and two busy, a new
    // job makes three and no thread is added; with all three busy, it makes four, and a fourth
    // thread starts.
    if (_state->unfinished.size() > _state->threads.size())
        _state->threads.emplace_back(&State::Work, _state.get());
    _state->changed.notify_all();
    if (_lockstepSeconds > 0) _state->Await(lock, id, _lockstepSeconds);
}

std::stop_token VThreadPool::Abort() const {
    return _state->abort.get_token();
}

void VThreadPool::End() {
    {
        std::unique_lock lock(_state->mutex);
        // Goes through a copy, since `Await` releases the lock and the threads then erase from the
        // list. The waits overlap: jobs handed in 1 s and 0.5 s ago hold this up for 0.7 s at
        // most, not 0.9 s.
        for (const State::Unfinished& job : std::vector(_state->unfinished))
            _state->Await(lock, job.id, GraceSeconds);
    }
    // Must come before `clear`, which joins the threads: they listen to this token only and would
    // otherwise sleep on. The lock is already released, as they need it to finish.
    _state->abort.request_stop();
    _state->threads.clear();
}

}  // namespace Vessa
