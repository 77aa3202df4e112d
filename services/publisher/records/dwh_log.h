/*
 * Gives game code one static call for each kind of record. The arguments go straight to the
 * record's constructor, so a set that fits none of its constructors fails to compile. Whatever
 * making a record changes, such as ad counts or play totals, happens in the same call.
 */
#pragma once

#include <utility>

#include "services/publisher/records/economy_logs.h"
#include "services/publisher/records/session_logs.h"
#include "services/publisher/records/v_action_log.h"
#include "services/publisher/records/v_ad_log.h"
#include "services/publisher/records/v_funnel_log.h"
#include "services/publisher/records/v_level_log.h"

namespace Vessa {

/// Makes a record and sends it, in one call with the arguments of any of its constructors.
struct DWHLog {
    // Arguments are taken by value and then moved on, so a caller's own variables stay intact. A
    // bare braced list cannot be passed, because `auto` cannot deduce its type.
    static void ActionLog(auto... arguments) { VActionLog(std::move(arguments)...).Send(); }
    static void AdsLog(auto... arguments) { VAdLog(std::move(arguments)...).Send(); }
    static void FunnelLog(auto... arguments) { VFunnelLog(std::move(arguments)...).Send(); }
    static void LevelLog(auto... arguments) { VLevelLog(std::move(arguments)...).Send(); }
    static void PropertyLog(auto... arguments) { VPropertyLog(std::move(arguments)...).Send(); }
    static void ResourceLog(auto... arguments) { VResourceLog(std::move(arguments)...).Send(); }
    static void SessionLog(auto... arguments) { VSessionLog(std::move(arguments)...).Send(); }
};

// DWHLog has no state, so both of these functions lead to the same static calls.
constexpr DWHLog DwhLogCache() {
    return {};
}

constexpr DWHLog DwhSimplifyLog() {
    return {};
}

}  // namespace Vessa
