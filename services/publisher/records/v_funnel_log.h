#pragma once

#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// The player has reached a step of a funnel. Steps are numbered from 0 by their priority; one that comes
/// out of order or twice is reported in the log, and is still a record.
struct VFunnelLog final : BaseVessaLog {
    static void Describe(Engine::Type<VFunnelLog>& type);

    VFunnelLog(std::string funnel, std::string stepName, int step, int levelNumber = 0);

    std::string Event() const override { return "v_sdk_funnel_data"; }

    std::string funnelName;
    std::string funnelDay;  ///< the date of the funnel's first step
    int priority;
    std::string action;
    int currentLevel;
};

}  // namespace Vessa
