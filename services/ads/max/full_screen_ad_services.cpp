/*
 * Runs the full-screen ads of MAX. The base class owns the cycle of load, show, close and reload,
 * driven by the client's events, and retries failed loads with a growing delay. Subclasses add
 * analytics and the hooks around a show, such as pausing the music. Rewarded ads also reach into
 * the interstitial service, to restart its cooldown.
 */
#include "services/ads/max/full_screen_ad_services.h"

#include "framework/audio/sound_manager.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"

namespace Qelta::Logistic::MAX {

using namespace FirebaseCommonEvent;
using Platform::MaxClient;
using Platform::MaxFormat;

namespace {

constexpr int MostDoublings = 6;  // of the retry's delay: 64 seconds

/// A listener that sends an analytics event.
auto Logs(const char* eventName) {
    // Only the pointer is captured, so the name has to outlive the listener, as a string literal
    // does.
    return [eventName] { FirebaseManager::I().LogEvent(eventName); };
}

/// A listener that sends an attribution event.
auto Attributes(const char* eventName) {
    return [eventName] { AppsFlyerIntegration::I().SendEvent(eventName); };
}

}  // namespace

FullScreenAdService::FullScreenAdService(MaxFormat format, std::string adUnitId)
    : BaseAdService(std::move(adUnitId)), _format(format) {
    Events().OnLoaded.Add(*this, [this] { CountRetry = 0; });
    Events().OnLoadFailed.Add(*this, &FullScreenAdService::RetryLoad);
    Events().OnDisplayFailed.Add(*this, &FullScreenAdService::Close);
    Events().OnHidden.Add(*this, &FullScreenAdService::Close);
    // Comes after the listeners, so that the answer to this first load finds them in place.
    LoadAd();
}

// Events are looked up by format, not by ad unit, so two services of one format would hear each
// other's ads.
Platform::MaxAdEvents& FullScreenAdService::Events() const {
    return Service<MaxClient>().EventsOf(_format);
}

bool FullScreenAdService::IsLoaded() const {
    return Service<MaxClient>().IsReady(_format, _adUnitId);
}

void FullScreenAdService::LoadAd() {
    Service<MaxClient>().Load(_format, _adUnitId);
}

void FullScreenAdService::RetryLoad() {
    // The first failure in a row waits 2 seconds, the third 8, and the sixth and all later ones
    // 64. The cap also keeps the shift in range.
    LoadAdAfter(static_cast<float>(1 << std::min(++CountRetry, MostDoublings)));
}

void FullScreenAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    if (_isAwaitingClose) {  // the request on screen keeps its callback and its placement
        if (onClosed) onClosed();
        return;
    }
    BaseAdService::ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    // During the cooldown the caller goes on at once, even if an ad is ready.
    if (IsCoolingDown()) {
        RunOnClosed();
    } else if (!IsLoaded()) {
        RunOnClosed();
        LoadAd();
    } else {
        // Set before `Show`, so that a failure reported from inside that call still reaches the
        // callback through `Close`.
        _isAwaitingClose = true;
        BeforeShow();
        Service<MaxClient>().Show(_format, _adUnitId);
    }
}

void FullScreenAdService::Close() {
    LoadAd();
    _isShow = false;
    // Without a pending request, closing only reloads. A second closing event for the same show
    // stops here and doesn't resume the music again.
    if (!std::exchange(_isAwaitingClose, false)) return;
    // Runs before the callback, so an ad requested from there already meets the restarted
    // cooldown.
    AfterShow();
    RunOnClosed();
}

InterstitialAdService::InterstitialAdService(std::string adUnitId, float interstitialIntervalTime)
    : FullScreenAdService(MaxFormat::Interstitial, std::move(adUnitId)),
      _interstitialIntervalTime(interstitialIntervalTime) {
    Events().OnLoaded.Add(*this, Logs(AD_INTER_LOAD_SUCCESS));
    Events().OnHidden.Add(*this, Attributes("af_inters_displayed"));
    Events().OnHidden.Add(*this, Logs(AD_INTER_SHOW));
}

bool InterstitialAdService::IsCoolingDown() const {
    // With a last show time of 100 and an interval of 30, requests are refused until real time
    // reaches 130.
    return Time().RealNow() < _lastInterstitialAdsShowTime + _interstitialIntervalTime;
}

void InterstitialAdService::BeforeShow() {
    AppsFlyerIntegration::I().SendEvent("af_inters_show");
    SoundManager::I().PauseMusic();
    // Set ahead of the display, not by it; `Close` clears it after a failed display too.
    _isShow = true;
}

// A failed display ends here as well, so it also brings the music back and restarts the cooldown.
void InterstitialAdService::AfterShow() {
    SoundManager::I().ResumeMusic();
    ResetCooldownTime();
}

RewardedAdService::RewardedAdService(std::string adUnitId, InterstitialAdService* interstitialAdService)
    : FullScreenAdService(MaxFormat::Rewarded, std::move(adUnitId)),
      _interstitialAdService(interstitialAdService) {
    Events().OnLoaded.Add(*this, Logs(AD_REWARD_LOAD));
    Events().OnDisplayFailed.Add(*this, Logs(AD_REWARD_SHOW_FAIL));
    Events().OnDisplayed.Add(*this, Attributes("af_rewarded_displayed"));
    Events().OnDisplayed.Add(*this, Logs(AD_REWARD_SHOW_SUCCESS));
    Events().OnClicked.Add(*this, Logs(AD_REWARD_CLICK));
    Events().OnRevenuePaid.Add(*this, Logs(AD_REWARD_COMPLETE));
}

void RewardedAdService::BeforeShow() {
    AppsFlyerIntegration::I().SendEvent("af_rewarded_show");
    SoundManager::I().PauseMusic();
    _isShow = true;
}

void RewardedAdService::AfterShow() {
    // A rewarded ad puts off the next interstitial too. The pointer may be null; otherwise that
    // service has to outlive this one's use of it.
    if (_interstitialAdService) _interstitialAdService->ResetCooldownTime();
    SoundManager::I().ResumeMusic();
}

AppOpenAdService::AppOpenAdService(std::string adUnitId)
    : FullScreenAdService(MaxFormat::AppOpen, std::move(adUnitId)) {}

RewardedInterstitialAdService::RewardedInterstitialAdService(std::string adUnitId)
    : FullScreenAdService(MaxFormat::RewardedInterstitial, std::move(adUnitId)) {
    Events().OnLoaded.Add(*this, [] { Log::Info("Rewarded interstitial ad loaded"); });
}

}  // namespace Qelta::Logistic::MAX
