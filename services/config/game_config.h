#pragma once

#include <vector>

#include "services/config/base_game_config.h"
#include "services/config/game_config_key.h"

namespace Qelta::Game {

/// All that the configuration knows of the levels. It is a component, which is looked for in the world.
class ILevelCatalogue {
public:
    virtual ~ILevelCatalogue() = default;
    virtual std::vector<int> LevelIDs() const = 0;
};

/// The game's tunable values: `GameConfig::I().GetIntValue(GameConfigKey::MAX_WRONG_COUNT)`.
class GameConfig final : public Logistic::BaseGameConfig_Singleton<GameConfig> {
public:
    GameConfig() { Init(); }

    /// Start-up calls this once the catalogue is there, which adds each level's own keys.
    void Init() override;
};

namespace GameEventInfo {

bool IsHalloween();

}  // namespace GameEventInfo
}  // namespace Qelta::Game
