/*
 * Starts the AdMob client, waits until it is ready and then registers a service for each format,
 * requesting most of the first ads right away.
 */
#include "services/ads/admob_integration.h"

#include "services/ads/admob/admob_config.h"
#include "services/ads/admob/app_open_ad_service.h"
#include "services/ads/admob/native_ad_service.h"
#include "services/ads/admob/view_ad_services.h"

namespace Qelta::Logistic {

using namespace Admobs;

namespace {

/// Hiding means nothing to a full-screen ad.
void LoadHidden(BaseAdService* service) {
    // Null stands for a format that isn't configured.
    if (!service) return;
    service->LoadAd();
    // Hiding has to follow loading, because a banner's view doesn't exist before its first load.
    service->HideAd();
}

}  // namespace

void AdMobIntegration::Init(Asset<AdMobConfig> config) {
    RunTask(Start(std::move(config)));
}

Task<> AdMobIntegration::Start(Asset<AdMobConfig> config) {
    auto& client = Service<Platform::AdMobClient>();
    client.RaiseEventsOnMainThread();
    co_await client.Initialize();

    constexpr bool OrTheBanners = true;
    LoadHidden(AddService<AppOpenAdService>(AdType::AppOpenAd, config->GetAppOpenID()));
    LoadHidden(AddService<BannerAdService>(AdType::Banner, config->GetBannerID()));
    // Not loaded ahead: its `ShowAd` requests a fresh banner anyway, and hiding would destroy the
    // view.
    AddService<CollapsibleBannerAdService>(AdType::CollapsibleBanner,
                                           config->GetCollapsibleBannerID(OrTheBanners));
    LoadHidden(AddService<MRecAdService>(AdType::MediumRectangle, config->GetMRectID(OrTheBanners)));
    _nativeAdService = AddService<NativeAdService>(AdType::Native, config->GetNativeID());
    // Set last, once the services are registered.
    _isInitialized = true;
}

}  // namespace Qelta::Logistic
