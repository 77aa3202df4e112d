/*
 * Declares the AdMob app-open service, which owns one ad together with its expiry time.
 */
#pragma once

#include "framework/util/time/date_time.h"
#include "platform/ads/admob_client.h"
#include "services/ads/admob/retrying_ad_service.h"

namespace Qelta::Logistic::Admobs {

class AppOpenAdService final : public RetryingAdService {
public:
    explicit AppOpenAdService(std::string adUnitId) : RetryingAdService(std::move(adUnitId)) {}

    /// An ad goes stale after four hours.
    bool IsLoaded() const override;
    void LoadAd() override;
    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) override;
    void HideAd() override {}

private:
    Task<> Load();
    void Close();

    // Null while a load is running and after a failed one.
    std::unique_ptr<Platform::AdMobAppOpenAd> _appOpenAd;
    DateTime _expireTime;
    // True from just before `Show` until `Close`, whereas `_isShow` waits for the ad to report
    // that it opened.
    bool _isAwaitingClose = false;
    TaskGroup _loading;
};

}  // namespace Qelta::Logistic::Admobs
