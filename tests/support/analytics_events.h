#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The parameters of each analytics event of that name in a data folder's journal, as JSON texts, oldest
/// first.
std::vector<std::string> AnalyticsEvents(const std::string& dataFolder, std::string_view name);

}  // namespace Testing
