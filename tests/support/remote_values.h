#pragma once

#include <map>
#include <string>

#include "platform/desktop/settings.h"

namespace Testing {

/// Starts the Firebase client of a `WorldTest`, and runs frames until `GameConfig` answers with these values.
void FetchRemoteValues(Platform::Desktop::Settings& settings, std::map<std::string, std::string> values);

}  // namespace Testing
