#pragma once

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/function_ref.h"
#include "engine/world/world.h"

/// To add figures, add a file to this folder with a benchmark that leaves them in `state.counters`, each
/// named with its unit:
///
///     void Tweens(benchmark::State& state) {
///         World world(Bench::Settings());
///         Bench::Samples frames;
///         for (auto _ : state) frames.Take([&] { world.RunFrame(Bench::FrameSeconds); });
///         state.counters["tweens_frame_ms"] = frames.MedianMs();
///     }
///     BENCHMARK(Tweens)->Iterations(200);
namespace Bench {

inline constexpr double FrameSeconds = 1.0 / 60;

/// For a world with all the game's types and content.
Engine::WorldSettings Settings();

/// How often the calling thread has called `new`.
int64_t AllocationCount();
/// The blocks from `new` that the whole program still holds.
int64_t LiveAllocations();

/// What one piece of work cost, each time it was done.
class Samples {
public:
    enum class Clock {
        Wall,  ///< for work that waits on the driver's threads
        Cpu,   ///< the calling thread's own time, which the machine's other work doesn't inflate
    };

    explicit Samples(Clock clock = Clock::Wall) : _clock(clock) {}

    void Take(Engine::FunctionRef<void()> work);
    /// For work that was timed elsewhere, such as in another process.
    void Add(double milliseconds) { _milliseconds.push_back(milliseconds); }

    double MedianMs() const { return PercentileMs(50); }
    /// The time that this share of the runs, in percent, took at most.
    double PercentileMs(double percent) const;
    double MaxMs() const { return PercentileMs(100); }
    const std::vector<double>& Each() const { return _milliseconds; }
    /// In all the runs but the first few, which fill the caches and the buffers.
    double SteadyAllocations() const;

private:
    double NowMs() const;

    Clock _clock;
    std::vector<double> _milliseconds;
    std::vector<int64_t> _allocations;  // of each run
};

}  // namespace Bench
