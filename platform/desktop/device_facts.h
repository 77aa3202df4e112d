#pragma once

#include "platform/desktop/settings.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Platform::Desktop {

/// All but the facts of the display. Throws `FileError` if the identifier can't be read or kept: the saved
/// game can only be read with it, so a launch must never go on with another.
DeviceFacts GatherFacts(const Settings& settings, Files& files);

}  // namespace Platform::Desktop
