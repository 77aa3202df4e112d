#pragma once

#include <limits>

#include "platform/ads/max_client.h"
#include "services/ads/ad_service.h"

namespace Qelta::Logistic::MAX {

/// Keeps one ad loaded: the next is requested when one closes, and a failed load is retried without end.
class FullScreenAdService : public BaseAdService {
public:
    bool IsLoaded() const final;
    void LoadAd() final;
    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) final;
    void HideAd() final {}

protected:
    FullScreenAdService(Platform::MaxFormat format, std::string adUnitId);

    Platform::MaxAdEvents& Events() const;

private:
    virtual bool IsCoolingDown() const { return false; }
    virtual void BeforeShow() { _isShow = true; }
    /// After an ad that has failed to appear, too.
    virtual void AfterShow() {}

    void RetryLoad();
    void Close();

    const Platform::MaxFormat _format;
    bool _isAwaitingClose = false;
};

class InterstitialAdService final : public FullScreenAdService {
public:
    InterstitialAdService(std::string adUnitId, float interstitialIntervalTime);

    /// The cooldown begins anew.
    void ResetCooldownTime() { _lastInterstitialAdsShowTime = Time().RealNow(); }

private:
    bool IsCoolingDown() const override;
    void BeforeShow() override;
    void AfterShow() override;

    // Seconds of real time.
    float _interstitialIntervalTime;
    double _lastInterstitialAdsShowTime = std::numeric_limits<float>::lowest();
};

class RewardedAdService final : public FullScreenAdService {
public:
    /// Each rewarded ad restarts the cooldown of the interstitials, if there are any.
    RewardedAdService(std::string adUnitId, InterstitialAdService* interstitialAdService);

private:
    void BeforeShow() override;
    void AfterShow() override;

    Ref<InterstitialAdService> _interstitialAdService;
};

class AppOpenAdService final : public FullScreenAdService {
public:
    explicit AppOpenAdService(std::string adUnitId);

private:
    void BeforeShow() override {}
};

class RewardedInterstitialAdService final : public FullScreenAdService {
public:
    explicit RewardedInterstitialAdService(std::string adUnitId);
};

}  // namespace Qelta::Logistic::MAX
