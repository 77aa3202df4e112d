/*
 * Watches for two moments worth a record: the end of a stretch of play, and the first check on a
 * new local day. The play time runs from the last continue, or from the service's creation if
 * there was none yet.
 */
#include "services/publisher/records/check_services.h"

#include "services/publisher/actions/wrapping_actions.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/records/session_logs.h"
#include "services/publisher/upload/log_wrappers.h"

namespace Vessa {

void PlayTimeCheckService::Start() {
    VGameObj::OnGameContinue.Add(*this, [this] { SessionStartTime = VTime::CurrentTimeSec(); });
    VGameObj::OnGameStop.Add(*this, &PlayTimeCheckService::PostSession);
}

// A start at 1000 and a stop at 1090 give 90 seconds. The record goes out through its wrapper and
// does not wait in the queue that Send() uses.
void PlayTimeCheckService::PostSession() const {
    const int64_t seconds =
        std::max<int64_t>(VTime::CurrentTimeSec() - SessionStartTime, 0);  // clocks get set back
    VSessionLog(GameMode, Orbkit::TimeSpan::FromSeconds(static_cast<double>(seconds))).Wrap().Send();
}

void RetentionCheckService::Check() {
    const auto send = [] {
        VRetentionLog(VPlayerInfoRepo::DaysSinceFirstLogin(), VPlayerInfoRepo::FirstLoginDate()).Send();
    };
    // The new time is stored on each check, so the comparison is with the previous check. Local
    // days count, not elapsed hours: 23:59 followed by 00:01 is a new day. With nothing stored
    // yet, a record is sent too.
    VDataPool::Instance().Compute<VDateTime>("LATEST_DATE", [&](std::optional<VDateTime> latest) {
        const VDateTime now = VTime::Now();
        if (!latest || latest->LocalDay() != now.LocalDay()) {
            std::make_shared<WaitInit>(std::make_shared<MainThreadAction>(send))->Schedule();
        }
        return now;
    });
}

}  // namespace Vessa
