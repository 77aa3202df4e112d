#pragma once

#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

class RateAppManager final : public SingletonMono<RateAppManager> {
public:
    /// Asks the store for its review card; if that fails, opens the game's page in the store.
    void ShowPopup();
};

}  // namespace Qelta::Game
