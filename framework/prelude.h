#pragma once

#include "engine/engine.h"

// The framework and the game speak the engine's language without qualifying it.

namespace Orbkit {
using namespace Engine;
}

namespace Qelta {
using namespace Engine;
using namespace Orbkit;
}  // namespace Qelta
