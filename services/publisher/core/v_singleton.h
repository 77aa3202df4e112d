#pragma once

#include "engine/world/world.h"

namespace Vessa {

/// Made on first use, and ends with the world. Only the main thread may ask for the instance; a worker is
/// handed a reference, which stays good because all workers end first (see `VThreadPool`).
template <class T>
class VSingleton {
public:
    static T& Instance() { return Engine::Service<T>(); }
};

}  // namespace Vessa
