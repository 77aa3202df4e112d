#include "tools/bench/measure.h"

#include <algorithm>
#include <chrono>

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
    constexpr size_t WarmUpRuns = 5;
    const int64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (_milliseconds.size() >= WarmUpRuns) _steadyAllocations += AllocationCount() - allocationsBefore;
    _milliseconds.push_back(taken.count());
}

double Samples::MedianMs() const {
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(sorted.size() / 2);
}

}  // namespace Bench
