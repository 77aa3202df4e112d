#pragma once

#include <string>

namespace Fuzzing {

/// What the publisher's SDK finds on the disk and hears from its two hosts in one launch.
struct PublisherInputs {
    std::string pool;  ///< the data pool's file; none if empty
    std::string gatewayAnswer = R"({"configs": {}})";
    std::string collectorAnswer = R"({"successCount": 1, "failCount": 0, "errors": []})";
};

/// The collector's refusal of a record is logged as an error.
inline constexpr const char* Refusal = "has been sent failed with the response of";

/// Launches the SDK on its own, lets it fetch its configuration, make a few records, send them, stop for a
/// while and quit.
void RunPublisher(const PublisherInputs& inputs);

}  // namespace Fuzzing
