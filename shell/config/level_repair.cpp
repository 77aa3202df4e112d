#include "shell/config/level_repair.h"

#include <algorithm>

#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

using Config = Asset<LevelDataConfig>;

const LevelData* RecordOf(const Config& config) {
    return config ? UserData::I().GetLevelData(config->ID) : nullptr;
}

/// The last level with a star; none if no level has one.
Config LastWithStars() {
    const auto& configs = LevelManager::I().Configs();
    const auto found = std::ranges::find_if(configs.rbegin(), configs.rend(), [](const Config& config) {
        const LevelData* record = RecordOf(config);
        return record && record->Star > 0;
    });
    return found == configs.rend() ? Config{} : *found;
}

}  // namespace

void RepairCurrentLevel() {
    LevelManager& levels = LevelManager::I();
    const LevelData* record = RecordOf(levels.CurrentConfig());
    if (!record) {
        const auto& configs = levels.Configs();
        const auto unplayed = std::ranges::find_if(configs, [](const Config& config) {
            const LevelData* found = RecordOf(config);
            return found && found->Star == 0;
        });
        record = unplayed != configs.end() ? RecordOf(*unplayed) : RecordOf(LastWithStars());
    }
    if (!record || record->LevelStatusType != ELevelStatusType::Complete) return;

    // The next level follows the last one won, which becomes current first: also when there was none.
    const Config current = levels.CurrentConfig();
    if (const Config last = LastWithStars(); last && (!current || current->ID != last->ID))
        levels.SetCurrentConfig(last);
    if (const Config next = levels.GetNextConfig()) {
        UserData::I().UnlockLevelDataIfNeed(next->ID);
        levels.SetCurrentConfig(next);
    }
}

}  // namespace Qelta::Game
