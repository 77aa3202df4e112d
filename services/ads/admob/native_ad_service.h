#pragma once

#include <deque>
#include <memory>

#include "framework/util/time/date_time.h"
#include "platform/ads/native_ad.h"
#include "services/ads/ad_service.h"

namespace Qelta::Logistic::Admobs {

/// Keeps a few native ads in stock. They are requested one at a time, some seconds apart.
class NativeAdService final : public BaseAdService {
public:
    static constexpr int MAX_ADS_CACHED_COUNT = 6;
    static constexpr float TIME_INTERVAL = 3;  // seconds between requests
    static constexpr int TIME_EXPIRE_MINUTE = 10;

    using Ad = std::shared_ptr<Platform::NativeAd>;
    using OnAdLoaded = std::function<void(Component& owner, Ad ad)>;

    explicit NativeAdService(std::string adUnitId);

    /// On a later frame, hands the owner an ad to keep, or null if the stock is empty. Nothing is called if
    /// the job is cancelled or the owner is gone.
    Job RequestNativeAd(Component& owner, std::string adWhere, OnAdLoaded onAdLoaded);

    /// The first request has been answered, either way.
    bool IsLoaded() const override { return _isLoaded; }
    bool IsExpired() const;
    void LoadAd() override {}
    void HideAd() override {}

private:
    void ReloadAds();
    Ad GetNativeAdCached();
    Task<> RequestAd();
    Task<Ad> RequestInTurn();
    Task<> HandOver(Ref<Component> owner, OnAdLoaded onAdLoaded);

    bool _isSlotTaken = false;  // from a request's start to its answer
    int _requestsOut = 0;       // of the stock, retried until they bring an ad
    std::deque<Ad> _nativeAdCached;
    DateTime _lastRequestTime;
    DateTime _expireTime;
    bool _isLoaded = false;
    TaskGroup _tasks;
};

}  // namespace Qelta::Logistic::Admobs
