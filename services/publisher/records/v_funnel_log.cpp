/*
 * Records a step of a funnel and remembers in VDataPool which steps this device has reached. Each
 * step has a key made of the funnel's name and its number, and the warnings come from looking
 * those keys up.
 */
#include "services/publisher/records/v_funnel_log.h"

#include <algorithm>

#include "engine/content/type.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/v_time.h"
#include "services/publisher/core/vessa_log.h"

namespace Vessa {

using namespace Engine;

void VFunnelLog::Describe(Type<VFunnelLog>& type) {
    type.Base<BasicLog>();
    type.Field("funnelName$", &VFunnelLog::funnelName);
    type.Field("funnelDay$", &VFunnelLog::funnelDay);
    type.Field("priority$", &VFunnelLog::priority);
    type.Field("action", &VFunnelLog::action);
    type.Field("currentLevel", &VFunnelLog::currentLevel);
}

// The game's own funnel leaves gaps between its steps and reuses some, so neither is an error of the code.
VFunnelLog::VFunnelLog(std::string funnel, std::string stepName, int step, int levelNumber)
    : BaseVessaLog(TypeOf<VFunnelLog>()),
      funnelName(std::move(funnel)),
      priority(std::max(step, 0)),
      action(std::move(stepName)),
      currentLevel(levelNumber) {
    // Both checks must come before the Save below, or each step would look like a repeat. For step
    // 3 the first check looks for step 2. Step 0 has no predecessor, and a negative step has
    // already become 0.
    VDataPool& pool = VDataPool::Instance();
    const auto keyOf = [&](int number) { return funnelName + std::to_string(number); };
    if (priority != 0 && !pool.HasKey(keyOf(priority - 1))) {
        AnalyticLogger::Warning(fmt::format(
            "Dwh Log invalid logic : Funnel {} not created in order in this device instance", funnelName));
    }
    if (pool.HasKey(keyOf(priority))) {
        AnalyticLogger::Warning(fmt::format(
            "Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}",
            funnelName, priority));
    }
    pool.Save(keyOf(priority), VTime::UtcNow());
    // If step 0 was never recorded, this stores the current time under its key, so later steps of
    // the funnel get the same day.
    funnelDay = VTime::DateToString(pool.GetOrSet(keyOf(0), VTime::Now()));
}

}  // namespace Vessa
