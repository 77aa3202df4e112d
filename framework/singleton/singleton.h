#pragma once

#include "engine/world/world.h"

namespace Orbkit {

/// The base of a single instance that is no component. It is made on first use and ends with the world.
template <class T>
class Singleton {
public:
    static T& I() { return Engine::Service<T>(); }
};

}  // namespace Orbkit
