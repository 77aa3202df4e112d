/*
 * Keeps one AdMob app-open ad at a time and replaces it after use. A successful load attaches the
 * listeners, and both closing and failing to open end in `Close`, which loads the next ad and runs
 * the stored callback.
 */
#include "services/ads/admob/app_open_ad_service.h"

#include "framework/util/time/time_utils.h"
#include "services/ads/ad_revenue.h"

namespace Qelta::Logistic::Admobs {
namespace {

constexpr TimeSpan ShelfLife{4 * TimeSpan::TicksPerHour};

}  // namespace

bool AppOpenAdService::IsLoaded() const {
    // An ad that arrived at 10:00 counts as loaded until just before 14:00; at 14:00 sharp the
    // comparison fails.
    return _appOpenAd && TimeUtils::GetCurrentTime(false) < _expireTime;
}

void AppOpenAdService::LoadAd() {
    _appOpenAd.reset();
    // A call during a running load starts no second one.
    if (_loading.IsIdle()) _loading.Run(Load());
}

Task<> AppOpenAdService::Load() {
    _appOpenAd = co_await Service<Platform::AdMobClient>().LoadAppOpenAd(_adUnitId);
    if (!_appOpenAd) {
        RetryLoad();
        co_return;
    }
    CountRetry = 0;
    _crDelayLoadAd.Cancel();  // it would throw this ad away
    _expireTime = TimeUtils::GetCurrentTime(false) + ShelfLife;
    _appOpenAd->OnOpened.Add(*this, [this] { _isShow = true; });
    _appOpenAd->OnPaid.Add(*this,
                           [](Platform::PaidMicros micros) { ReportAdMobRevenue("app_open", micros); });
    _appOpenAd->OnClosed.Add(*this, &AppOpenAdService::Close);
    _appOpenAd->OnFailedToOpen.Add(*this, &AppOpenAdService::Close);
}

void AppOpenAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    if (_isAwaitingClose) {  // the request on screen keeps its callback
        if (onClosed) onClosed();
        return;
    }
    BaseAdService::ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    if (_appOpenAd && _appOpenAd->CanShow()) {
        _isAwaitingClose = true;
        _appOpenAd->Show();
    } else {
        Close();
    }
}

void AppOpenAdService::Close() {
    // Cleared before the callback runs, or a `ShowAd` made from it would be turned away as if an
    // ad were still open.
    _isShow = _isAwaitingClose = false;
    LoadAd();
    RunOnClosed();
}

}  // namespace Qelta::Logistic::Admobs
