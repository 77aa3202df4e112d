#pragma once

#include <string>

#include "platform/desktop/display.h"
#include "platform/desktop/settings.h"

namespace Platform::Desktop {

/// "snug" under the XDG data home.
std::string DefaultDataFolder();

/// Gives the current world every interface of the platform, and the `Journal`. It must have its `Files`
/// already. The arguments outlive the world. Throws `FileError` if the data folder is of no use.
void Install(const Settings& settings, Display& display);

}  // namespace Platform::Desktop
