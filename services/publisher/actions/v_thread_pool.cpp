#include "services/publisher/actions/v_thread_pool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "services/publisher/core/vessa_log.h"

namespace Vessa {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

struct VThreadPool::State {
    struct Job {
        int64_t id;
        std::function<void()> run;
    };

    void Work() {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, abort.get_token(), [&] { return !waiting.empty(); })) {
            const Job job = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            try {
                job.run();
            } catch (const std::exception& error) {
                CoreLogger::Warning(error.what());
            }
            lock.lock();
            unfinished.erase(job.id);
            changed.notify_all();
        }
    }

    /// Waits until the job has ended, or is older than `age`.
    void Await(std::unique_lock<std::mutex>& lock, int64_t id, double age) {
        const auto job = unfinished.find(id);
        if (job == unfinished.end()) return;
        changed.wait_until(lock, job->second + Seconds(age), [&] { return !unfinished.contains(id); });
    }

    std::stop_source abort;
    std::vector<std::jthread> threads;
    int64_t jobCount = 0;

    std::mutex mutex;  // guards all below
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::map<int64_t, steady_clock::time_point> unfinished;  // when each was handed in
};

VThreadPool::VThreadPool() : _state(std::make_unique<State>()) {
    Engine::World::Current().OnEnding.Add(*this, &VThreadPool::End);
}

VThreadPool::~VThreadPool() {
    End();
}

void VThreadPool::Run(std::function<void()> job) {
    if (_state->abort.stop_requested()) return;
    const int64_t id = _state->jobCount++;
    std::unique_lock lock(_state->mutex);
    _state->waiting.push_back({id, std::move(job)});
    _state->unfinished.emplace(id, steady_clock::now());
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
        for (const auto& [id, start] : std::map(_state->unfinished)) _state->Await(lock, id, GraceSeconds);
    }
    _state->abort.request_stop();
    _state->threads.clear();
}

}  // namespace Vessa
