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

#include "engine/core/function_ref.h"
#include "engine/draw/picture.h"

namespace Engine {

/// Rasterises drawings on worker threads, so that the main thread only has to upload them. Whatever the
/// main thread needs before a worker has begun it, it does itself, so asking for a picture never waits
/// longer than doing the work would take. A job may be any work that makes a picture from what it holds,
/// and touches nothing else. A large one comes in parts, which as many workers do side by side, and
/// which are joined by whoever finishes the last.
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

    using Work = std::function<Picture()>;
    /// Makes one picture of the parts' pictures, in their order.
    using Join = std::function<Picture(std::vector<Picture>)>;

    std::shared_ptr<Job> Submit(Work work, Urgency urgency = Urgency::Soon);
    std::shared_ptr<Job> Submit(std::vector<Work> parts, Join join, Urgency urgency = Urgency::Soon);
    /// Has a worker return to the system the memory that is free, once nothing more urgent is waiting. A
    /// worker's allocations come from an arena of its own, and its pictures are freed into it when they have
    /// been uploaded: among the small blocks of the drawings' parser that stay there, that room would stay
    /// held by the process for good.
    void GiveBackFreedMemory();
    bool IsDone(const Job& job) const;
    /// The picture, at once if it is done. Throws what the work threw.
    Picture Take(Job& job);
    /// The same, but once this thread has done what no worker had begun, it calls `meanwhile` before it
    /// waits for the workers, for other work that checks `IsDone` to stop in time.
    Picture Take(Job& job, FunctionRef<void()> meanwhile);

private:
    /// One part of a job, in a queue.
    struct Entry {
        std::weak_ptr<Job> job;
        size_t part;
    };

    void Serve(const std::stop_token& stop);
    /// Called with the lock held, which it lets go of while it works.
    void Run(std::unique_lock<std::mutex>& lock, Job& job, size_t part);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Entry> _soon;
    std::deque<Entry> _spare;
    bool _shouldGiveBack = false;
    std::vector<std::jthread> _workers;
};

class Rasteriser::Job {
public:
    Job(std::vector<Work> parts, Join join);

private:
    friend class Rasteriser;

    enum class State { Waiting, Running, Done };

    struct Part {
        Work work;
        State state = State::Waiting;  // under the rasteriser's lock; the work is the runner's
        Picture picture;
    };

    // Under the rasteriser's lock, but for what the one who finishes the last part joins.
    std::vector<Part> _parts;
    size_t _partsLeft;
    Join _join;
    bool _isDone = false;
    Picture _picture;
    std::exception_ptr _failure;  // the first
};

}  // namespace Engine
