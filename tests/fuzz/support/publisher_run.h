#pragma once

#include <string>
#include <vector>

namespace Fuzzing {

/// What the publisher's SDK finds on the disk and hears from its two hosts in one launch.
struct PublisherInputs {
    std::string pool;  ///< the data pool's file; none if empty
    std::string gatewayAnswer = R"({"configs": {}})";
    std::string collectorAnswer = R"({"successCount": 1, "failCount": 0, "errors": []})";
};

/// The collector's refusal of a record is logged as an error, and so is a configuration model that the
/// gateway's answer gives a value of the wrong type (the model then keeps its defaults).
inline const std::vector<std::string> ErrorsOnPurpose = {
    "has been sent failed with the response of",
    "AnalyticConfig: ", "VessaUMPConfig: ", "ForceUpdateConfig: "};

/// Launches the SDK on its own, lets it fetch its configuration, make a few records, send them, stop for a
/// while and quit.
void RunPublisher(const PublisherInputs& inputs);

}  // namespace Fuzzing
