/*
 * Keeps a stock of native ads and hands them out in order of arrival. Several requests can be
 * pending, but they pass through a single slot that spaces them out. Taking an ad starts the
 * request for its successor, and an expired stock is dropped as a whole at the next hand-over.
 */
#include "services/ads/admob/native_ad_service.h"

#include "framework/util/time/time_utils.h"
#include "platform/ads/admob_client.h"
#include "services/ads/ad_revenue.h"

namespace Qelta::Logistic::Admobs {
namespace {

DateTime LocalNow() {
    return TimeUtils::GetCurrentTime(false);
}

}  // namespace

NativeAdService::NativeAdService(std::string adUnitId) : BaseAdService(std::move(adUnitId)) {
    ReloadAds();
}

bool NativeAdService::IsExpired() const {
    // One deadline covers the whole stock, counted from the last `ReloadAds` however late an ad
    // came in.
    return LocalNow() > _expireTime;
}

void NativeAdService::ReloadAds() {
    // With two requests still out, the loop below starts four more, for `i` from 2 to 5, which
    // makes six.
    _nativeAdCached.clear();
    // A request still out restocks too, and offline none ends: six more at each renewal would pile up.
    for (int i = _requestsOut; i < MAX_ADS_CACHED_COUNT; ++i) _tasks.Run(RequestAd());
    _expireTime = LocalNow() + TimeSpan{TIME_EXPIRE_MINUTE * TimeSpan::TicksPerMinute};
}

Task<> NativeAdService::RequestAd() {
    ++_requestsOut;
    // A guard, so that the count also drops when the coroutine ends early.
    const ScopeGuard answered([this] { --_requestsOut; });
    Ad ad;
    while (!ad) {
        ad = co_await RequestInTurn();
        // Set after a failed answer too; otherwise `HandOver` would wait on instead of giving its
        // owner null.
        _isLoaded = true;
    }
    _nativeAdCached.push_back(std::move(ad));
}

Task<NativeAdService::Ad> NativeAdService::RequestInTurn() {
    co_await Until([this] { return !_isSlotTaken; });
    _isSlotTaken = true;
    const ScopeGuard giveSlotBack([this] { _isSlotTaken = false; });

    // A clock that has been set back must not stretch the wait.
    const double sinceLast = std::max(0.0, (LocalNow() - _lastRequestTime).TotalSeconds());
    // If the last request started 1.2 seconds ago, this one waits another 1.8.
    if (sinceLast < TIME_INTERVAL) co_await Delay(TIME_INTERVAL - sinceLast);
    _lastRequestTime = LocalNow();
    try {
        co_return co_await Service<Platform::AdMobClient>().LoadNativeAd(_adUnitId);
    } catch (const std::exception& error) {
        Log::Warning("a native ad could not be requested: {}", error.what());
        // Null sends `RequestAd` round its loop again, to queue for the slot anew.
        co_return nullptr;
    }
}

NativeAdService::Ad NativeAdService::GetNativeAdCached() {
    // An empty stock needs no new request here, since the ones that will refill it are already
    // out.
    if (_nativeAdCached.empty()) return nullptr;
    _tasks.Run(RequestAd());
    Ad ad = std::move(_nativeAdCached.front());
    _nativeAdCached.pop_front();
    return ad;
}

Job NativeAdService::RequestNativeAd(Component& owner, std::string adWhere, OnAdLoaded onAdLoaded) {
    _adWhere = std::move(adWhere);
    return _tasks.Run(HandOver(owner, std::move(onAdLoaded)));
}

Task<> NativeAdService::HandOver(Ref<Component> owner, OnAdLoaded onAdLoaded) {
    // Logged if the job ends during one of the waits below.
    std::string failure = "the request was cancelled";
    const ScopeGuard report([&failure] {
        if (!failure.empty() && !World::Current().IsQuitting())
            Log::Warning("RequestNativeAd error: {}", failure);
    });

    co_await NextFrame();  // an owner that gets null asks again from its callback
    co_await Until([this] { return IsLoaded(); });
    try {
        if (IsExpired()) ReloadAds();
        const Ad ad = GetNativeAdCached();
        if (ad)
            ad->OnPaid.Add(*this, [](Platform::PaidMicros micros) { ReportAdMobRevenue("native", micros); });
        if (owner) onAdLoaded(*owner, ad);
        failure.clear();
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

}  // namespace Qelta::Logistic::Admobs
