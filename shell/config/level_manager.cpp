/*
 * Keeps the ordered catalogue of levels, finds levels by ID and works out which one follows
 * another. `Init` sorts `_configs` into the groups of `_configDic` and looks up the current level
 * from the save. Numbers and lookups by ID go through the whole catalogue, while the successor of
 * a given level is sought in its group. That search therefore needs `Init` first: on the empty
 * map, `at` throws.
 */
#include "shell/config/level_manager.h"

#include <algorithm>
#include <set>

#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

EGameEvent GroupOf(const LevelDataConfig& level) {
    // Valentine levels form a sequence of their own; those of the other seasons run on with the
    // ordinary ones.
    return level.GameEvent == EGameEvent::Valentine ? EGameEvent::Valentine : EGameEvent::None;
}

/// A level's place in a list, from 1; 0 if it isn't there.
int OrderIn(const LevelManager::Levels& levels, int id) {
    const auto found = std::ranges::find(levels, id, &LevelDataConfig::ID);
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Field("_configs", &LevelManager::_configs).Required();
    type.Rule("_configs", "each must be a level with an ID of its own", [](const LevelManager& manager) {
        std::set<int> seen;
        // `insert` reports false for an ID already seen, so IDs 3, 5, 3 fail at the third level.
        // The check for an empty entry comes first because `level->ID` would dereference it.
        return std::ranges::all_of(manager._configs,
                                   [&](const auto& level) { return level && seen.insert(level->ID).second; });
    });
}

void LevelManager::Init() {
    // Sets the flag and tests its old value in one step; a second pass would append each level to
    // its group again.
    if (std::exchange(_isInitialized, true)) return;
    // Each season gets a list, even an empty one, so that `at` finds the group of a season without
    // levels.
    for (const Enumerator& event : EnumeratorsOf<EGameEvent>())
        _configDic[static_cast<EGameEvent>(event.value)] = {};
    for (const auto& level : _configs) _configDic[GroupOf(*level)].push_back(level);
    // Assigned directly, since the ID has just come from the save and needn't be written back. An
    // ID that isn't in the catalogue leaves no current level.
    _currentConfig = GetLevelConfig(UserData::I().LastTimePlayLevelID());
}

void LevelManager::SetCurrentConfig(const Asset<LevelDataConfig>& config) {
    if (config == _currentConfig) return;
    _currentConfig = config;
    // Clearing the current level leaves the ID in the save as it was.
    if (config) UserData::I().SetLastTimePlayLevelID(config->ID);
}

Asset<LevelDataConfig> LevelManager::GetNextConfig() const {
    if (_currentConfig) return GetNextConfig(_currentConfig);
    return _configs.empty() ? nullptr : _configs.front();
}

Asset<LevelDataConfig> LevelManager::GetNextConfig(const Asset<LevelDataConfig>& config) const {
    const Levels& group = _configDic.at(GroupOf(*config));
    // The order counts from 1, so it is also the index of the next level. In a group of three, the
    // second level gives 2 % 3 = 2, the third level, and the last gives 3 % 3 = 0, the first.
    // `config` must not be empty.
    return group.empty() ? nullptr : group[OrderIn(group, config->ID) % group.size()];
}

Asset<LevelDataConfig> LevelManager::GetLevelConfig(int levelID) const {
    const int order = GetLevelOrder(levelID);
    return order == 0 ? nullptr : _configs[order - 1];
}

int LevelManager::GetLevelOrder(int id) const {
    return OrderIn(_configs, id);
}

int LevelManager::GetCurrentLevelOrder() const {
    return _currentConfig ? GetLevelOrder(_currentConfig->ID) : 1;
}

std::vector<int> LevelManager::LevelIDs() const {
    std::vector<int> ids;
    std::ranges::transform(_configs, std::back_inserter(ids), &LevelDataConfig::ID);
    return ids;
}

}  // namespace Qelta::Game
