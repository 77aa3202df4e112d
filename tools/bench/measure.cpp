/*
 * Times pieces of work and counts their allocations, one entry for each run, then reduces the
 * entries to a percentile or a sum.
 */
#include "tools/bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/launch.h"
#include "app/types/types.h"
#include "engine/content/pack_folder.h"

namespace Bench {

Engine::WorldSettings Settings() {
    return {.types = &App::AllTypes(),
            .contentFolders = {App::DefaultContentFolder(), Engine::PackFolder()},
            .seed = 1};
}

void Samples::Take(Engine::FunctionRef<void()> work) {
    const int64_t allocationsBefore = AllocationCount();
    const double start = NowMs();
    work();
    // The clock is read before the count, and both results are stored last, so the growth of these
    // vectors falls into no run's figures.
    const double taken = NowMs() - start;
    const int64_t allocations = AllocationCount() - allocationsBefore;
    _milliseconds.push_back(taken);
    _allocations.push_back(allocations);
}

double Samples::SteadyAllocations() const {
    constexpr size_t WarmUpRuns = 5;
    // A sum, not a mean: 300 runs add up indices 5 to 299, and five runs or fewer give 0.
    int64_t steady = 0;
    for (size_t run = WarmUpRuns; run < _allocations.size(); ++run) steady += _allocations[run];
    return static_cast<double>(steady);
}

double Samples::NowMs() const {
    if (_clock == Clock::Wall) {
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now().time_since_epoch();
        return since.count();
    }
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Samples::PercentileMs(double percent) const {
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    // Nearest rank, without interpolation: 50 percent of 300 runs is rank 150, so index 149. The
    // clamp raises 0 percent to rank 1.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted.at(std::clamp<size_t>(rank, 1, sorted.size()) - 1);
}

}  // namespace Bench
