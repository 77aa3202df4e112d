#pragma once

#include "tools/playtest/fingers.h"

namespace Testing {

using Playtest::Drag;
using Playtest::FingerDown;
using Playtest::FingerMove;
using Playtest::FingerUp;
using Playtest::Tap;

}  // namespace Testing
