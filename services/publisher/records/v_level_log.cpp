/*
 * Records an attempt at a level and keeps its history in VDataPool. The constructor only takes in
 * the values; Send() settles the status and raises the counters, so it should be called once per
 * attempt.
 */
#include "services/publisher/records/v_level_log.h"

#include <algorithm>

#include "engine/content/type.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/facts/v_player_info_repo.h"

namespace Vessa {

using namespace Engine;

void VLevelLog::Describe(Type<VLevelLog>& type) {
    type.Base<BasicLog>();
    type.Field("currentLevel$", &VLevelLog::currentLevel);
    type.Field("difficulty$", &VLevelLog::difficulty);
    type.Field("status$", &VLevelLog::status);
    type.Field("duration", &VLevelLog::duration);
    type.Field("wave", &VLevelLog::wave);
    type.Field("failCount", &VLevelLog::failCount);
    type.Field("playCount", &VLevelLog::playCount);
}

VLevelLog::VLevelLog(int levelNumber, std::string levelDifficulty, LevelStatus outcome,
                     Orbkit::TimeSpan played, int waveNumber)
    : BaseVessaLog(TypeOf<VLevelLog>()),
      currentLevel(std::max(levelNumber, 0)),
      difficulty(std::move(levelDifficulty)),
      status(outcome),
      duration(static_cast<int>(played.TotalSeconds())),
      wave(waveNumber) {}

// Send() changes the record before queuing it. Until then failCount and playCount are 0, and a
// replay still has its plain status.
void VLevelLog::Send() {
    using enum LevelStatus;
    VDataPool& pool = VDataPool::Instance();
    // Each difficulty has its own history: level 12 on "Hard" becomes "12_Difficulty_Hard", and
    // passing it does not make an attempt on another difficulty a replay.
    const std::string levelId = std::to_string(currentLevel) + "_Difficulty_" + difficulty;
    const std::string passKey = "HasPassedLevel_" + levelId;
    if (pool.HasKey(passKey)) {
        if (status == Fail) status = ReplayFail;
        if (status == Pass) status = ReplayPass;
    } else if (status == Pass) {
        pool.Save(passKey, VTime::CurrentTimeSec());
        VPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
    }
    // The base class read this when the record was made, before a first pass could change it.
    level = VPlayerInfoRepo::MaxPassedLevel();
    // Adding 0 gets the current count without raising it.
    failCount = pool.Add("Fail_Count_Level_" + levelId, status == Fail || status == ReplayFail ? 1 : 0);
    playCount = pool.Add("Play_Count_Level_" + levelId, 1);
    BaseVessaLog::Send();
}

}  // namespace Vessa
