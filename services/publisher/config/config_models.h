#pragma once

#include <string>

#include "services/publisher/config/vessa_config.h"

namespace Vessa {

struct AnalyticConfig : VessaConfig {
    static void Describe(Engine::Type<AnalyticConfig>& type);

    bool vCoreAnalyticShouldNotSendLogToServer = false;  ///< stops the direct posts, not the batches
    bool vCoreAnalyticActionLogEnable = false;           ///< lets action records into the queue
};

namespace AnalyticConfigs {

inline AnalyticConfig Instance() {
    return VessaConfig::Instance<AnalyticConfig>();
}

}  // namespace AnalyticConfigs

struct VessaUMPConfig : VessaConfig {
    static void Describe(Engine::Type<VessaUMPConfig>& type);

    int v_ump_consent = 1;  ///< the consent mode; 1 is mediation without a consent form
    bool v_reset_cmp = false;
};

struct ForceUpdateConfig : VessaConfig {
    static void Describe(Engine::Type<ForceUpdateConfig>& type);

    std::string v_core_popupUpdate_url_store_android;
    std::string v_core_popupUpdate_url_store_ios;
    std::string v_core_popupUpdate_minVersion_android;
    std::string v_core_popupUpdate_minVersion_ios;
    std::string v_core_popupUpdate_targetVersion_android;
    std::string v_core_popupUpdate_targetVersion_ios;
};

}  // namespace Vessa
