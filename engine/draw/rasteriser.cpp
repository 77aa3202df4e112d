#include "engine/draw/rasteriser.h"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace Engine {
namespace {

/// A worker makes what will be shown a moment from now, the main thread and the driver's threads what is
/// shown now: they go first, and the workers take the time that they leave.
void YieldToTheFrame() {
#if defined(__linux__)
    constexpr int Niceness = 10;  // the background's on a phone
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Niceness);
#endif
}

}  // namespace

Rasteriser::Job::Job(std::vector<Work> parts, Join join) : _partsLeft(parts.size()), _join(std::move(join)) {
    for (Work& work : parts) _parts.push_back({.work = std::move(work)});
}

Rasteriser::Rasteriser(int workers) {
#if defined(__GLIBC__)
    // Pictures are large, and one thread makes what another frees. The C library would raise the size from
    // which it maps a block apart to the largest one freed, and then keep pictures and the driver's pages in
    // arenas, whose room stays held after them among small blocks; fixed, each goes back when it is freed.
    constexpr int MappedFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
#endif
    for (int worker = 0; worker < workers; ++worker)
        _workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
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

std::shared_ptr<Rasteriser::Job> Rasteriser::Submit(Work work, Urgency urgency) {
    std::vector<Work> parts;
    parts.push_back(std::move(work));
    return Submit(
        std::move(parts), [](std::vector<Picture> pictures) { return std::move(pictures.front()); }, urgency);
}

std::shared_ptr<Rasteriser::Job> Rasteriser::Submit(std::vector<Work> parts, Join join, Urgency urgency) {
    auto job = std::make_shared<Job>(std::move(parts), std::move(join));
    if (_workers.empty()) return job;  // the main thread does it when it is needed
    {
        const std::scoped_lock lock(_mutex);
        for (size_t part = 0; part < job->_parts.size(); ++part)
            (urgency == Urgency::Soon ? _soon : _spare).push_back({job, part});
    }
    _changed.notify_all();
    return job;
}

void Rasteriser::GiveBackFreedMemory() {
    if (_workers.empty()) return;
    {
        const std::scoped_lock lock(_mutex);
        _shouldGiveBack = true;
    }
    _changed.notify_one();
}

bool Rasteriser::IsDone(const Job& job) const {
    const std::scoped_lock lock(_mutex);
    return job._isDone;
}

Picture Rasteriser::Take(Job& job) {
    return Take(job, [] {});
}

Picture Rasteriser::Take(Job& job, FunctionRef<void()> meanwhile) {
    std::unique_lock lock(_mutex);
    for (size_t part = 0; part < job._parts.size(); ++part) {
        if (job._parts[part].state == Job::State::Waiting) Run(lock, job, part);  // a worker passes it by
    }
    if (!job._isDone) {
        lock.unlock();
        meanwhile();
        lock.lock();
    }
    _changed.wait(lock, [&] { return job._isDone; });
    if (job._failure) std::rethrow_exception(job._failure);
    return std::move(job._picture);
}

void Rasteriser::Serve(const std::stop_token& stop) {
    YieldToTheFrame();
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [&] { return !_soon.empty() || !_spare.empty() || _shouldGiveBack; });
        if (stop.stop_requested()) return;
        if (std::exchange(_shouldGiveBack, false)) {
            lock.unlock();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
            continue;
        }
        std::deque<Entry>& queue = _soon.empty() ? _spare : _soon;
        const Entry entry = queue.front();
        queue.pop_front();
        const std::shared_ptr<Job> job = entry.job.lock();
        if (job && job->_parts[entry.part].state == Job::State::Waiting) Run(lock, *job, entry.part);
    }
}

void Rasteriser::Run(std::unique_lock<std::mutex>& lock, Job& job, size_t part) {
    Job::Part& running = job._parts[part];
    running.state = Job::State::Running;
    Work work = std::exchange(running.work, nullptr);
    lock.unlock();
    Picture picture;
    std::exception_ptr failure;
    try {
        picture = work();
    } catch (...) {
        failure = std::current_exception();
    }
    work = nullptr;  // what it held goes with it
    lock.lock();
    running.picture = std::move(picture);
    running.state = Job::State::Done;
    if (failure && !job._failure) job._failure = failure;
    if (--job._partsLeft == 0) {
        std::vector<Picture> pictures;
        for (Job::Part& done : job._parts) pictures.push_back(std::move(done.picture));
        lock.unlock();
        Picture joined;
        if (!job._failure) {
            try {
                joined = job._join(std::move(pictures));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        job._join = nullptr;
        lock.lock();
        job._picture = std::move(joined);
        if (failure && !job._failure) job._failure = failure;
        job._isDone = true;
    }
    _changed.notify_all();
}

}  // namespace Engine
