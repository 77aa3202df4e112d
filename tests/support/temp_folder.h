#pragma once

#include "platform/desktop/temp_folder.h"

namespace Testing {

using Platform::Desktop::TempFolder;

}  // namespace Testing
