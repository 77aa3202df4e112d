/*
 * Reports the revenue of a paid ad impression twice, to analytics as an event and to attribution
 * as a revenue record. The MAX path refills records shared between calls, while the AdMob path
 * builds its own each time and converts from micros first. An impression without a usable amount
 * is reported to neither.
 */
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

/// A banner pays every half minute, so the records of a paid impression are kept and filled in place: once
/// each text has met its longest value, reporting one allocates nothing.
struct MaxRevenueRecords {
    // ReportMaxRevenue fills these by position: 1 is the source, 2 the unit, 3 the format and 5
    // the value. A change of order here must be made there too, and "value" must start as a
    // double, or std::get throws.
    std::vector<Analytics::Parameter> parameters = {{"ad_platform", "Applovin"}, {"ad_source", ""},
                                                    {"ad_unit_name", ""},        {"ad_format", ""},
                                                    {"currency", Currency},      {"value", 0.0}};
    Attribution::AdRevenue revenue{"", MediationNetwork::AppLovinMax, Currency, 0};
    // Both keys must stay, since the lookups in ReportMaxRevenue use what they find without
    // checking.
    Attribution::Values values = {{"ad_unit_name", ""}, {"ad_format", ""}};
};

}  // namespace

void ReportMaxRevenue(const MaxImpression* impression) {
    // A negative revenue is dropped, but zero is still reported.
    if (!impression || impression->revenue < 0) return;
    MaxRevenueRecords& records = Service<MaxRevenueRecords>();
    auto& parameters = records.parameters;
    // Assigning to the string already held reuses its memory, where a new parameter would
    // allocate.
    std::get<std::string>(parameters[1].value) = impression->networkName;
    std::get<std::string>(parameters[2].value) = impression->adUnitId;
    std::get<std::string>(parameters[3].value) = impression->format;
    std::get<double>(parameters[5].value) = impression->revenue;
    Service<Analytics>().LogEvent(FirebaseCommonEvent::AD_IMPRESSION, parameters);

    records.revenue.monetisationNetwork = impression->networkName;
    records.revenue.revenue = impression->revenue;
    records.values.find("ad_unit_name")->second = impression->adUnitId;
    records.values.find("ad_format")->second = impression->format;
    Service<Attribution>().LogAdRevenue(records.revenue, records.values);
}

void ReportAdMobRevenue(const std::string& format, PaidMicros micros) {
    // No amount means no report, whereas an amount of zero passes if it is present.
    if (!micros) return;
    // 2500 micros become about 0.0025 dollars. The product is worked out in float and only then
    // widened, so it carries a float's precision.
    const double value = static_cast<float>(*micros) * DollarsPerMicro;
    Service<Analytics>().LogEvent(
        FirebaseCommonEvent::AD_IMPRESSION,
        {{"ad_source", "admob"}, {"ad_format", format}, {"currency", Currency}, {"value", value}});
    Service<Attribution>().LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, Currency, value},
                                        {{"ad_format", format}});
}

}  // namespace Qelta::Logistic
