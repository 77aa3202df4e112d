/*
 * Links the player's actions into a chain, where each record names the action before it and the
 * seconds between them. The chain lives in one shared ActionTrail, which the VActionLog
 * constructor reads and moves on.
 */
#include "services/publisher/records/v_action_log.h"

#include "engine/content/type.h"
#include "services/publisher/config/config_models.h"
#include "services/publisher/core/guid.h"
#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/records/check_services.h"
#include "services/publisher/upload/log_wrappers.h"

namespace Vessa {

using namespace Engine;

namespace {

// Created when the first action is recorded, and from then on it listens for stops and continues.
// Its sessionUid is made once, so all records of the same trail share it.
struct ActionTrail final : Tracked {
    ActionTrail() {
        VGameObj::OnGameContinue.Add(*this, [] { VActionLog("GameContinue").Send(); });
        VGameObj::OnGameStop.Add(*this, [] { VActionLog("GameStop").Wrap().Send(); });
    }

    std::string lastAction = "GameStart";
    int64_t lastTime = PlayTimeCheckService::Instance().SessionStartTime;
    std::string sessionUid = NewGuid();
};

}  // namespace

void VActionLog::Describe(Type<VActionLog>& type) {
    type.Base<BasicLog>();
    type.Field("aFrom$", &VActionLog::aFrom);
    type.Field("aTo$", &VActionLog::aTo);
    type.Field("aTime", &VActionLog::aTime);
    type.Field("sessionId", &VActionLog::sessionId);
    type.Field("sessionUid", &VActionLog::sessionUid);
}

VActionLog::VActionLog(std::string name)
    : BaseVessaLog(TypeOf<VActionLog>()), aTo(std::move(name)), sessionId(VPlayerInfoRepo::SessionId()) {
    // With a trail that starts at 100, "Home" at 130 is recorded as GameStart to Home in 30
    // seconds. "Shop" at 150 then becomes Home to Shop in 20.
    ActionTrail& trail = Service<ActionTrail>();
    const int64_t now = VTime::CurrentTimeSec();
    aFrom = std::exchange(trail.lastAction, aTo);
    aTime = static_cast<int>(now - std::exchange(trail.lastTime, now));
    sessionUid = trail.sessionUid;
}

// The trail has already moved on in the constructor, so a record dropped here still counts as the
// previous step of the next one.
void VActionLog::Send() {
    if (AnalyticConfigs::Instance().vCoreAnalyticActionLogEnable) BaseVessaLog::Send();
}

}  // namespace Vessa
