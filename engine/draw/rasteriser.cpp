#include "engine/draw/rasteriser.h"

#include <algorithm>

namespace Engine {

Rasteriser::Rasteriser(int workers) {
    for (int worker = 0; worker < workers; ++worker)
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

Rasteriser::~Rasteriser() {
    for (std::jthread& worker : _workers) worker.request_stop();
    _changed.notify_all();
    _workers.clear();  // joins them
}

int Rasteriser::DefaultWorkers() {
    constexpr int Most = 3;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, Most);
}

std::shared_ptr<Rasteriser::Job> Rasteriser::Submit(std::function<Picture()> work, Urgency urgency) {
    auto job = std::make_shared<Job>(std::move(work));
    if (_workers.empty()) return job;  // the main thread does it when it is needed
    {
        const std::scoped_lock lock(_mutex);
        (urgency == Urgency::Soon ? _soon : _spare).push_back(job);
    }
    _changed.notify_one();
    return job;
}

bool Rasteriser::IsDone(const Job& job) const {
    const std::scoped_lock lock(_mutex);
    return job._state == Job::State::Done;
}

Picture Rasteriser::Take(Job& job) {
    std::unique_lock lock(_mutex);
    if (job._state == Job::State::Waiting) {
        job._state = Job::State::Running;  // a worker that finds it in the queue passes it by
        lock.unlock();
        Run(job);
        lock.lock();
    }
    _changed.wait(lock, [&] { return job._state == Job::State::Done; });
    if (job._failure) std::rethrow_exception(job._failure);
    return std::move(job._picture);
}

void Rasteriser::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [&] { return !_soon.empty() || !_spare.empty(); });
        if (stop.stop_requested()) return;
        std::deque<std::weak_ptr<Job>>& queue = _soon.empty() ? _spare : _soon;
        const std::shared_ptr<Job> job = queue.front().lock();
        queue.pop_front();
        if (!job || job->_state != Job::State::Waiting) continue;
        job->_state = Job::State::Running;
        lock.unlock();
        Run(*job);
        lock.lock();
    }
}

void Rasteriser::Run(Job& job) {
    try {
        job._picture = job._work();
    } catch (...) {
        job._failure = std::current_exception();
    }
    job._work = nullptr;  // what it held goes with it
    {
        const std::scoped_lock lock(_mutex);
        job._state = Job::State::Done;
    }
    _changed.notify_all();
}

}  // namespace Engine
