#pragma once

#include <map>
#include <vector>

#include "framework/singleton/singleton_mono.h"
#include "services/config/game_config.h"
#include "shell/config/level_data_config.h"

namespace Qelta::Game {

/// The catalogue of levels, and the current one. "No level" is an empty `Asset`.
class LevelManager final : public SingletonMono<LevelManager>, public ILevelCatalogue {
public:
    using Levels = std::vector<Asset<LevelDataConfig>>;

    static void Describe(Type<LevelManager>& type);

    /// Groups the levels, and takes the current one from the loaded save. A second call does nothing.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    /// All levels, in the order of their numbers.
    const Levels& Configs() const { return _configs; }
    /// The levels that follow one another. Those of Halloween and Christmas are listed under `None`.
    const std::map<EGameEvent, Levels>& ConfigDic() const { return _configDic; }

    /// The level being played, or last played; none for a new player.
    Asset<LevelDataConfig> CurrentConfig() const { return _currentConfig; }
    /// The next launch resumes there.
    void SetCurrentConfig(const Asset<LevelDataConfig>& config);

    /// The level after the current one; the very first if there is no current one.
    Asset<LevelDataConfig> GetNextConfig() const;
    /// The level after that one in its group. After the last comes the first again.
    Asset<LevelDataConfig> GetNextConfig(const Asset<LevelDataConfig>& config) const;
    Asset<LevelDataConfig> GetLevelConfig(int levelID) const;

    /// A level's number, from 1; 0 if there is no such level.
    int GetLevelOrder(int id) const;
    /// 1 if there is no current level.
    int GetCurrentLevelOrder() const;

    std::vector<int> LevelIDs() const override;

private:
    Levels _configs;
    bool _isInitialized = false;
    std::map<EGameEvent, Levels> _configDic;
    Asset<LevelDataConfig> _currentConfig;
};

}  // namespace Qelta::Game
