#pragma once

#include <optional>
#include <string>

/// Named stopwatches, which run on the device's own clock and so also within a frame.
namespace Orbkit::SpeedTester {

/// Starts again if that test is running.
void StartTest(const std::string& testID);
/// Ends the test and gives the seconds that it took; nothing if it wasn't running. Nothing is logged.
std::optional<double> EndTest(const std::string& testID);

}  // namespace Orbkit::SpeedTester
