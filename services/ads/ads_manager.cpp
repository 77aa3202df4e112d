/*
 * Brings up attribution and the ad networks in a fixed order, and decides when a returning player
 * sees an app-open ad. `Init` starts a coroutine that waits for a connection, prepares AppsFlyer
 * and opens the consent form; the form's callbacks then start the AppsFlyer SDK and the two
 * networks. Separately, app state changes measure the time spent in the background.
 */
#include "services/ads/ads_manager.h"

#include "framework/util/delayed_invoke.h"
#include "framework/util/device_info.h"
#include "platform/ads/admob_client.h"
#include "services/ads/admob/admob_config.h"
#include "services/ads/admob_integration.h"
#include "services/ads/iron_source_config.h"
#include "services/ads/max/max_config.h"
#include "services/ads/max_integration.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/config/game_config.h"
#include "services/publisher/consent/vessa_ump.h"

namespace Qelta::Game {

using namespace Logistic;
using Platform::AppState;

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Field("_adMobConfig", &AdsManager::_adMobConfig).Required();
    type.Field("_ironSourceConfig", &AdsManager::_ironSourceConfig);
    type.Field("_maxConfig", &AdsManager::_maxConfig).Required();
    type.Field("_appsFlyerConfig", &AdsManager::_appsFlyerConfig).Required();
}

void AdsManager::Init() {
    // The flag is set before any work, so a repeated call can't open a second form or listen
    // twice.
    if (std::exchange(_isInitialized, true)) return;
    Run(AskForConsentWhenOnline());
    Service<Platform::AdMobClient>().OnAppStateChanged.Add(*this, &AdsManager::OnAppStateChanged);
}

Task<> AdsManager::AskForConsentWhenOnline() {
    co_await Until([] { return DeviceInfo::HasInternet(); });
    // Comes before the form, whose answer leads to `StartSDK`.
    AppsFlyerIntegration::I().Init(*_appsFlyerConfig);
    Vessa::VessaGoogleUMP::VessaUMP::ShowConsentForm(
        WhileAlive(*this, [this](bool consentValue) { InitIronsource(consentValue); }),
        WhileAlive(*this, [this] { InitAdmob(); }), {});
}

void AdsManager::InitIronsource(bool consentValue) {
    // The SDK is started whichever answer was given; the answer is only passed along.
    AppsFlyerIntegration::I().StartSDK(consentValue);
}

void AdsManager::InitAdmob() {
    MAXIntegration::I().Init(_maxConfig,
                             GameConfig::I().GetFloatValue(GameConfigKey::INTER_ADS_COOLDOWN_TIME));
    AdMobIntegration::I().Init(_adMobConfig);
}

void AdsManager::OnAppStateChanged(AppState state) {
    if (state == AppState::Background) {
        _timeSinceToBackgroundMode = Time().RealNow();
        return;
    }
    const MAXIntegration& max = MAXIntegration::I();
    // Coming back while one of these ads is up must not put another on top of it.
    if (max.IsAdShow(AdType::Reward) || max.IsAdShow(AdType::Interstitial)) return;

    const auto secondsAway = static_cast<float>(Time().RealNow() - _timeSinceToBackgroundMode);
    // The limit itself is still too short: with a limit of 30, 30 seconds away shows nothing and
    // 31 does.
    if (secondsAway <= static_cast<float>(GameConfig::I().GetIntValue(GameConfigKey::LIMIT_TIME_TO_SHOW_AOA)))
        return;
    InvokeDelayFrame(*this, 1, [] { MAXIntegration::I().ShowAd("open_ads", AdType::AppOpenAd); });
}

}  // namespace Qelta::Game
