#include "services/ads/ad_revenue.h"

#include "engine/world/world.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "services/analytics/firebase_common_event.h"

namespace Qelta::Logistic {

using namespace Platform;
using Engine::Service;

namespace {

constexpr const char* Currency = "USD";
constexpr float DollarsPerMicro = 0.000001f;

}  // namespace

void ReportMaxRevenue(const MaxImpression* impression) {
    if (!impression || impression->revenue < 0) return;
    Service<Analytics>().LogEvent(FirebaseCommonEvent::AD_IMPRESSION, {{"ad_platform", "Applovin"},
                                                                       {"ad_source", impression->networkName},
                                                                       {"ad_unit_name", impression->adUnitId},
                                                                       {"ad_format", impression->format},
                                                                       {"currency", Currency},
                                                                       {"value", impression->revenue}});
    Service<Attribution>().LogAdRevenue(
        {impression->networkName, MediationNetwork::AppLovinMax, Currency, impression->revenue},
        {{"ad_unit_name", impression->adUnitId}, {"ad_format", impression->format}});
}

void ReportAdMobRevenue(const std::string& format, PaidMicros micros) {
    if (!micros) return;
    const double value = static_cast<float>(*micros) * DollarsPerMicro;
    Service<Analytics>().LogEvent(
        FirebaseCommonEvent::AD_IMPRESSION,
        {{"ad_source", "admob"}, {"ad_format", format}, {"currency", Currency}, {"value", value}});
    Service<Attribution>().LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, Currency, value},
                                        {{"ad_format", format}});
}

}  // namespace Qelta::Logistic
