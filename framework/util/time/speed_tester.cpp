/*
 * Measures how long named tests take, on a clock that changes to the wall clock don't affect.
 * StartTest stores the starting point under the name in a map held as an engine service, and
 * EndTest takes it out.
 */
#include "framework/util/time/speed_tester.h"

#include <chrono>
#include <map>

#include "engine/world/world.h"

namespace Orbkit::SpeedTester {
namespace {

using std::chrono::steady_clock;

struct SpeedTestItem {
    std::string testID;
    steady_clock::time_point timer;  // when it was started
};

using RunningTests = std::map<std::string, SpeedTestItem>;

}  // namespace

void StartTest(const std::string& testID) {
    Engine::Service<RunningTests>()[testID] = {testID, steady_clock::now()};
}

std::optional<double> EndTest(const std::string& testID) {
    // Extracting removes the entry, so a second call for the same name finds nothing.
    const auto ended = Engine::Service<RunningTests>().extract(testID);
    if (!ended) return {};
    return std::chrono::duration<double>(steady_clock::now() - ended.mapped().timer).count();
}

}  // namespace Orbkit::SpeedTester
