/*
 * Ties the names in the gateway's configuration to model fields, so that VConfigRepo::ModelOf can
 * fill a model; the quoted names have to match the gateway's spelling, whatever the members are
 * called.
 */
#include "services/publisher/config/config_models.h"

namespace Vessa {

using Engine::Type;

void AnalyticConfig::Describe(Type<AnalyticConfig>& type) {
    type.Field("vCoreAnalyticShouldNotSendLogToServer",
               &AnalyticConfig::vCoreAnalyticShouldNotSendLogToServer);
    type.Field("vCoreAnalyticActionLogEnable", &AnalyticConfig::vCoreAnalyticActionLogEnable);
}

void VessaUMPConfig::Describe(Type<VessaUMPConfig>& type) {
    // Read as an int and not as a ConfigResult, so a mode that the enum lacks, such as 7, is kept
    // as 7.
    type.Field("v_ump_consent", &VessaUMPConfig::v_ump_consent);
    type.Field("v_reset_cmp", &VessaUMPConfig::v_reset_cmp);
}

// Both platforms' values are read everywhere; choosing between them is left to whoever uses the
// model.
void ForceUpdateConfig::Describe(Type<ForceUpdateConfig>& type) {
    using Model = ForceUpdateConfig;
    type.Field("v_core_popupUpdate_url_store_android", &Model::v_core_popupUpdate_url_store_android);
    type.Field("v_core_popupUpdate_url_store_ios", &Model::v_core_popupUpdate_url_store_ios);
    type.Field("v_core_popupUpdate_minVersion_android", &Model::v_core_popupUpdate_minVersion_android);
    type.Field("v_core_popupUpdate_minVersion_ios", &Model::v_core_popupUpdate_minVersion_ios);
    type.Field("v_core_popupUpdate_targetVersion_android", &Model::v_core_popupUpdate_targetVersion_android);
    type.Field("v_core_popupUpdate_targetVersion_ios", &Model::v_core_popupUpdate_targetVersion_ios);
}

}  // namespace Vessa
