/*
 * Shows the hub screens' banners through two ad services: MAX gives the normal banner, AdMob the
 * collapsible one. `ShowWhenLoaded` goes to `Show` at once or after a wait for the normal banner,
 * and `Show` may start the endless refresh. Both the wait and the refresh run on the host, so they
 * end when it stops its routines.
 */
#include "shell/home/home_banners.h"

#include "services/ads/admob_integration.h"
#include "services/ads/max_integration.h"
#include "services/config/game_config.h"

namespace Qelta::Game::HomeBanners {
namespace {

using Logistic::AdMobIntegration;
using Logistic::AdType;
using Logistic::MAXIntegration;

// Takes the placement by value, since the routine goes on after the caller's string is gone.
Task<> RefreshCollapsible(std::string placement) {
    while (true) {
        // The delay comes first because `Show` has just shown the banner. The interval is read in
        // each round, so a changed value counts from the next wait on.
        co_await Delay(GameConfig::I().GetFloatValue(GameConfigKey::HOME_COLLAPSIBLE_BANNER_INTERVAL_TIME));
        AdMobIntegration::I().ShowCollapsibleBannerAd(placement);
    }
}

void Show(Component& host, const std::string& placement, bool collapsible) {
    // Read only once the banner has loaded, not when the screen asked for it.
    if (!GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER)) return;
    MAXIntegration::I().ShowNormalBannerAd(placement);
    if (!collapsible) return;
    AdMobIntegration::I().ShowCollapsibleBannerAd(placement);
    host.Run(RefreshCollapsible(placement));
}

}  // namespace

void HideRectangles() {
    MAXIntegration::I().HideAd(AdType::MediumRectangle);
    AdMobIntegration::I().HideAd(AdType::MediumRectangle);
}

void ShowWhenLoaded(Component& host, std::string placement, bool collapsible) {
    if (MAXIntegration::I().IsAdLoaded(AdType::Banner)) {
        Show(host, placement, collapsible);
        return;
    }
    host.Run([&host, placement = std::move(placement), collapsible]() -> Task<> {
        co_await Until([] { return MAXIntegration::I().IsAdLoaded(AdType::Banner); });
        Show(host, placement, collapsible);
    });
}

}  // namespace Qelta::Game::HomeBanners
