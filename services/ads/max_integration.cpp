/*
 * Starts the ad client, and the bidding adapter if it has an app ID, then creates the ad services
 * when the client reports that it is initialised. `Init` keeps the configuration because the
 * services are made from it later, in that callback. A paid impression goes to two handlers: the
 * general revenue report, and `OnAdRevenuePaidEvent`, which looks up the service of the format and
 * logs the payment with that service's placement.
 */
#include "services/ads/max_integration.h"

#include "framework/util/device_info.h"
#include "platform/ads/amazon_client.h"
#include "services/ads/ad_revenue.h"
#include "services/ads/max/full_screen_ad_services.h"
#include "services/ads/max/max_config.h"
#include "services/ads/max/view_ad_services.h"
#include "services/publisher/records/banner_log_statistic.h"
#include "services/publisher/records/v_ad_log.h"

namespace Qelta::Logistic {

using namespace Platform;

namespace {

void StartAmazon(const std::string& appId) {
    auto& amazon = Service<AmazonClient>();
    amazon.Initialize({
        .appId = appId,
        .isTesting = DeviceInfo::IsDevelopment(),
        .isLogging = DeviceInfo::IsDevelopment(),
        .usesGeolocation = true,
        .mraidPolicy = "custom",
        .adNetwork = "MAX",
        .mraidVersions = {"1.0", "2.0", "3.0"},
    });
    amazon.IsLocationEnabled();
}

}  // namespace

void MAXIntegration::Init(Asset<MAXConfig> config, float interstitialIntervalTime) {
    _config = std::move(config);
    auto& client = Service<MaxClient>();
    // Added before `Initialize`, so that the event can't be missed. The interval is captured by
    // value, since `Init` may have returned by the time the callback runs.
    client.OnInitialized.Add(*this, [=, this] { CreateServices(interstitialIntervalTime); });

    // Comes before the client's start, because the view services ask for bids as soon as
    // `CreateServices` constructs them.
    if (!_config->GetAmazonAppID().empty()) StartAmazon(_config->GetAmazonAppID());
    client.SetSdkKey(_config->SdkKey);
    client.Initialize();
    client.SetCreativeDebuggerEnabled(DeviceInfo::IsDevelopment());
    client.SetVerboseLogging(DeviceInfo::IsDevelopment());
}

// False before `Init`, when there is no configuration. The adapter counts only if it has an app
// ID, since without one it is never started and waiting for it would never end.
bool MAXIntegration::IsInitialized() const {
    return _config && Service<MaxClient>().IsInitialized() &&
           (_config->GetAmazonAppID().empty() || Service<AmazonClient>().IsInitialized());
}

void MAXIntegration::CreateServices(float interstitialIntervalTime) {
    using namespace MAX;
    auto& client = Service<MaxClient>();
    // A null service is skipped, so a format without a service has no revenue handlers. The
    // service is also passed as the owner of both subscriptions.
    const auto reportRevenue = [&](MaxFormat format, BaseAdService* service) {
        if (!service) return;
        client.EventsOf(format).OnRevenuePaid.Add(*service, ReportMaxRevenue);
        client.EventsOf(format).OnRevenuePaid.Add(*service, OnAdRevenuePaidEvent);
    };

    const MAXConfig& ids = *_config;
    reportRevenue(MaxFormat::AppOpen, AddService<AppOpenAdService>(AdType::AppOpenAd, ids.GetAppOpenID()));
    // Created before the rewarded service, which takes the pointer in order to restart the
    // cooldown of the interstitials. It may be null.
    auto* interstitial = AddService<InterstitialAdService>(AdType::Interstitial, ids.GetInterstitialID(),
                                                           interstitialIntervalTime);
    reportRevenue(MaxFormat::Interstitial, interstitial);
    reportRevenue(MaxFormat::Rewarded,
                  AddService<RewardedAdService>(AdType::Reward, ids.GetRewardedID(), interstitial));
    reportRevenue(MaxFormat::RewardedInterstitial,
                  AddService<RewardedInterstitialAdService>(AdType::RewardedInterstitial,
                                                            ids.GetRewardedInterstitialID()));
    reportRevenue(MaxFormat::Banner,
                  AddService<BannerAdService>(AdType::Banner, ids.GetBannerID(), ids.GetAmazonBannerID()));
    reportRevenue(MaxFormat::MRec,
                  AddService<MRecAdService>(AdType::MediumRectangle, ids.GetMRecID(), ids.GetAmazonMRecID()));

    if (DeviceInfo::IsDevelopment()) client.ShowCreativeDebugger();
}

void MAXIntegration::OnAdRevenuePaidEvent(const MaxImpression* impression) {
    if (!impression) return;
    using RecordType = Vessa::VessaAnalytics::AdType;
    struct Route {
        std::string_view format;
        AdType adType;
        RecordType recordType;
    };
    // Maps the client's format name to our service type and to the publisher's record type. The
    // medium rectangle has its own service but is recorded as a banner. A format without a row is
    // not logged here.
    static constexpr Route Routes[] = {
        {InterstitialMax, AdType::Interstitial, RecordType::Interstitial},
        {RewardedVideoMax, AdType::Reward, RecordType::Reward},
        {AppOpenMax, AdType::AppOpenAd, RecordType::AppOpen},
        {BannerMax, AdType::Banner, RecordType::Banner},
        {MRecMax, AdType::MediumRectangle, RecordType::Banner},
    };
    constexpr const char* Mediation = "Max";

    const MaxImpression& paid = *impression;
    for (const auto& [format, adType, recordType] : Routes) {
        // The service is looked up only for the row that matches. The format names differ, so at
        // most one row logs, although the loop runs on to the end. For "MREC" the first four rows
        // give null, and the fifth finds the medium rectangle and goes to the banner log.
        const IAdService* service = format == paid.format ? I().GetAdServiceByType(adType) : nullptr;
        if (!service) continue;
        if (recordType == RecordType::Banner) {
            // Banner payments are handed to the shared statistic, while the other types build a
            // record of their own and send it at once.
            Vessa::BannerLogStatistic::Instance().Log(service->AdWhere(), paid.revenuePrecision, "",
                                                      paid.networkName, Mediation, paid.revenue);
        } else {
            Vessa::VAdLog(recordType, service->AdWhere(), paid.revenuePrecision, "", paid.networkName,
                          Mediation, 0, paid.revenue)
                .Send();
        }
    }
}

}  // namespace Qelta::Logistic
