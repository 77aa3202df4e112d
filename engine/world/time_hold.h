#pragma once

#include "engine/world/world.h"

namespace Engine {

/// While one exists game time stands still, and the time scale is left to the game. It must end before the
/// world's services do.
class TimeHold {
public:
    TimeHold() { ++Service<Holds>().count; }
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { --Service<Holds>().count; }

    static bool IsAny() { return Service<Holds>().count > 0; }

private:
    struct Holds {
        int count = 0;
    };
};

}  // namespace Engine
