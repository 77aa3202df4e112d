#pragma once

#include "framework/singleton/singleton_mono.h"

namespace Platform {
enum class AppState;
}

namespace Qelta::Logistic {
struct AdMobConfig;
struct AppsFlyerConfig;
struct IronSourceConfig;
struct MAXConfig;
}  // namespace Qelta::Logistic

namespace Qelta::Game {

/// Starts attribution and the ad networks once the device is online and consent is settled, and greets a
/// player who has been away for a while with an app-open ad. It is "templates/managers/ads_manager".
class AdsManager final : public SingletonMono<AdsManager> {
public:
    static void Describe(Type<AdsManager>& type);

    /// Only the first call counts.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    /// Starts attribution, and no ad network.
    void InitIronsource(bool consentValue);
    /// Starts both ad networks.
    void InitAdmob();
    void OnAppStateChanged(Platform::AppState state);

private:
    Task<> AskForConsentWhenOnline();

    Asset<Logistic::AdMobConfig> _adMobConfig;
    Asset<Logistic::IronSourceConfig> _ironSourceConfig;
    Asset<Logistic::MAXConfig> _maxConfig;
    Asset<Logistic::AppsFlyerConfig> _appsFlyerConfig;
    bool _isInitialized = false;
    double _timeSinceToBackgroundMode = 0;  // real time at which the app last left the screen
};

}  // namespace Qelta::Game
