#pragma once

#include "framework/util/time/date_time.h"
#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// A stretch of play. Making the record adds it to the mode's total.
struct VSessionLog final : BaseVessaLog {
    static void Describe(Engine::Type<VSessionLog>& type);

    VSessionLog(std::string mode, Orbkit::TimeSpan played, int levelNumber = 0);

    std::string Event() const override { return "v_sdk_session_data"; }

    std::string gameMode;
    int sessionId;
    int sessionTime;  ///< seconds
    int currentLevel;
    int64_t modeTotalTime;  ///< seconds
};

/// The player has come back on another day.
struct VRetentionLog final : BaseVessaLog {
    static void Describe(Engine::Type<VRetentionLog>& type);

    VRetentionLog(int daysSinceFirstLogin, std::string firstLoginDate);

    std::string Event() const override { return "v_sdk_retention_data"; }

    int day;
    std::string localDate;
};

}  // namespace Vessa
