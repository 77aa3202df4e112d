#pragma once

#include <boost/describe/enum.hpp>

#include "framework/util/time/date_time.h"
#include "services/publisher/records/basic_log.h"

namespace Vessa {

BOOST_DEFINE_ENUM_CLASS(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip)

/// How one attempt at a level ended.
struct VLevelLog final : BaseVessaLog {
    static void Describe(Engine::Type<VLevelLog>& type);

    VLevelLog(int levelNumber, std::string levelDifficulty, LevelStatus outcome, Orbkit::TimeSpan played,
              int waveNumber = 0);

    std::string Event() const override { return "v_sdk_level_data"; }
    /// Counts the attempt, and calls it a replay if the level has been passed before.
    void Send() override;

    int currentLevel;
    std::string difficulty;
    LevelStatus status;
    int duration;  ///< seconds
    int wave;
    int failCount = 0;
    int playCount = 0;
};

}  // namespace Vessa
