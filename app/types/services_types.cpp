/*
 * Adds the types of the ads, analytics, consent, location, update and notification services to the
 * caller's registry. AllTypes calls it while it fills the shared registry, after the platform,
 * framework and gameplay types. The using directive opens only Qelta::Logistic, so types from
 * Qelta::Game and Vessa carry their namespace here, and a new one from either needs it too.
 */
#include "app/types/types.h"
#include "services/ads/admob/admob_config.h"
#include "services/ads/admob_integration.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_source_config.h"
#include "services/ads/max/max_config.h"
#include "services/ads/max_integration.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/notify/notification_manager.h"
#include "services/notify/rate_app_manager.h"
#include "services/publisher/consent/popup_consent.h"
#include "services/publisher/geo/geo_manager.h"
#include "services/publisher/update/vessa_popup_force_update.h"

namespace App {

using namespace Qelta::Logistic;

void AddServicesTypes(Engine::TypeRegistry& types) {
    types.Add<AppsFlyerConfig>();
    types.Add<AppsFlyerIntegration>();
    types.Add<Qelta::Game::GeoManager>();
    types.Add<Vessa::PopupConsent>();
    types.Add<Vessa::UUIDiOS>();
    types.Add<Vessa::VessaPopupForceUpdate>();
    types.Add<Vessa::VessaPopupForceUpdateLanguage>();
    types.Add<MAXConfig>();
    types.Add<AdMobConfig>();
    types.Add<IronSourceConfig>();
    types.Add<MAXIntegration>();
    types.Add<AdMobIntegration>();
    types.Add<Qelta::Game::AdsManager>();
    types.Add<Qelta::Game::NotificationManager>();
    types.Add<Qelta::Game::RateAppManager>();
}

}  // namespace App
