#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/draw/picture.h"

namespace Engine {

/// Rasterises drawings on worker threads, so that the main thread only has to upload them. Whatever the
/// main thread needs before a worker has begun it, it does itself, so asking for a picture never waits
/// longer than doing the work would take. A job may be any work that makes a picture from what it holds,
/// and touches nothing else.
///
/// All but the workers' own calls are the main thread's. Ending it stops the workers after the drawing
/// that each is on, and drops the rest.
class Rasteriser {
public:
    /// One drawing at one size. Nobody but its holders wants it: dropped before a worker begins it, it is
    /// never done.
    class Job;

    enum class Urgency {
        Soon,   ///< for what is about to be shown
        Spare,  ///< for what might be, once nothing is more urgent
    };

    explicit Rasteriser(int workers = DefaultWorkers());
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser();

    /// Leaves the main thread and the driver's threads some room.
    static int DefaultWorkers();

    std::shared_ptr<Job> Submit(std::function<Picture()> work, Urgency urgency = Urgency::Soon);
    bool IsDone(const Job& job) const;
    /// The picture, at once if it is done. Throws what the work threw.
    Picture Take(Job& job);

private:
    void Work(const std::stop_token& stop);
    void Run(Job& job);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::weak_ptr<Job>> _soon;
    std::deque<std::weak_ptr<Job>> _spare;
    std::vector<std::jthread> _workers;
};

class Rasteriser::Job {
public:
    explicit Job(std::function<Picture()> work) : _work(std::move(work)) {}

private:
    friend class Rasteriser;

    enum class State { Waiting, Running, Done };

    std::function<Picture()> _work;
    State _state = State::Waiting;  // under the rasteriser's lock; the rest is the runner's until Done
    Picture _picture;
    std::exception_ptr _failure;
};

}  // namespace Engine
