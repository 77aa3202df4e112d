/*
 * Builds the records of play time and of returning players. A session record also updates a stored
 * total for its mode, so one should be made only once for each stretch of play.
 */
#include "services/publisher/records/session_logs.h"

#include <algorithm>
#include <limits>

#include "engine/content/type.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/records/check_services.h"

namespace Vessa {

using namespace Engine;

void VSessionLog::Describe(Type<VSessionLog>& type) {
    type.Base<BasicLog>();
    type.Field("gameMode$", &VSessionLog::gameMode);
    type.Field("sessionId", &VSessionLog::sessionId);
    type.Field("sessionTime", &VSessionLog::sessionTime);
    type.Field("currentLevel", &VSessionLog::currentLevel);
    type.Field("modeTotalTime", &VSessionLog::modeTotalTime);
}

// The members are set in the order of their declaration, and the last one relies on that: it reads
// gameMode and sessionTime, which must be ready by then. It uses gameMode because `mode` has
// already been moved from. Fractions of a second are dropped, so 59.9 seconds are recorded, and
// added to the total, as 59.
VSessionLog::VSessionLog(std::string mode, Orbkit::TimeSpan played, int levelNumber)
    : BaseVessaLog(TypeOf<VSessionLog>()),
      gameMode(std::move(mode)),
      sessionId(VPlayerInfoRepo::SessionId()),
      // A clock set a lifetime ahead while the game ran would overflow the record's whole number.
      sessionTime(static_cast<int>(
          std::clamp(played.TotalSeconds(), 0.0, static_cast<double>(std::numeric_limits<int>::max())))),
      currentLevel(levelNumber),
      modeTotalTime(
          VDataPool::Instance().Add<int64_t>(PlayTimeCheckService::TotalKeyPrefix + gameMode, sessionTime)) {}

void VRetentionLog::Describe(Type<VRetentionLog>& type) {
    type.Base<BasicLog>();
    type.Field("day", &VRetentionLog::day);
    type.Field("localDate", &VRetentionLog::localDate);
}

// Takes both values from the caller and stores nothing itself. Deciding whether a record is due is
// left to RetentionCheckService.
VRetentionLog::VRetentionLog(int daysSinceFirstLogin, std::string firstLoginDate)
    : BaseVessaLog(TypeOf<VRetentionLog>()), day(daysSinceFirstLogin), localDate(std::move(firstLoginDate)) {}

}  // namespace Vessa
