/*
 * Passes the keys, the player's consent and plain events on to the attribution client, keeping no
 * state here. `Init` comes first, then `StartSDK` once the consent is known.
 */
#include "services/analytics/apps_flyer_integration.h"

#include "platform/attribution.h"

namespace Qelta::Logistic {

using Platform::Attribution;

void AppsFlyerConfig::Describe(Type<AppsFlyerConfig>& type) {
    type.Field("DevKey", &AppsFlyerConfig::DevKey);
    type.Field("AppID", &AppsFlyerConfig::AppID);
}

void AppsFlyerIntegration::Init(const AppsFlyerConfig& config) {
    Service<Attribution>().Init(config.DevKey, config.AppID);
}

void AppsFlyerIntegration::StartSDK(bool consentValue) {
    Attribution& client = Service<Attribution>();
    // Set before `Start`, so that the client already has the consent when it begins to send. The
    // one argument fills all three fields.
    client.SetConsent({.isSubjectToGdpr = consentValue,
                       .allowsDataUsage = consentValue,
                       .allowsAdsPersonalisation = consentValue});
    client.Start();
}

void AppsFlyerIntegration::SendEvent(std::string_view eventName) {
    Service<Attribution>().SendEvent(eventName, {});
}

}  // namespace Qelta::Logistic
