#pragma once

#include "platform/ads/admob_client.h"
#include "services/ads/admob/retrying_ad_service.h"

namespace Qelta::Logistic::Admobs {

/// An ad that stays in one place until it is hidden. Its view is made by the first load.
class ViewAdService : public RetryingAdService {
public:
    bool IsLoaded() const final { return _isLoaded; }
    void LoadAd() final;
    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) override;
    void HideAd() override;

protected:
    /// `format` names it in the revenue reports.
    ViewAdService(std::string adUnitId, const char* format)
        : RetryingAdService(std::move(adUnitId)), _format(format) {}

    std::unique_ptr<Platform::AdMobView> _bannerView;
    bool _isLoaded = false;

private:
    virtual std::unique_ptr<Platform::AdMobView> CreateView() const;
    virtual Platform::AdRequestExtras RequestExtras() const { return {}; }
    virtual void AfterLoad() { CountRetry = 0; }

    const char* _format;
};

class BannerAdService final : public ViewAdService {
public:
    explicit BannerAdService(std::string adUnitId) : ViewAdService(std::move(adUnitId), "banner") {}
};

/// Every `ShowAd` requests a fresh banner, which shows when it has loaded, in place of the normal ones.
/// The callback is never run.
class CollapsibleBannerAdService final : public ViewAdService {
public:
    explicit CollapsibleBannerAdService(std::string adUnitId)
        : ViewAdService(std::move(adUnitId), "collapsible_banner") {}

    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) override;
    /// Destroys the view, and gives up any reload.
    void HideAd() override;

private:
    Platform::AdRequestExtras RequestExtras() const override;
    void AfterLoad() override;
};

class MRecAdService final : public ViewAdService {
public:
    explicit MRecAdService(std::string adUnitId);

private:
    std::unique_ptr<Platform::AdMobView> CreateView() const override;
    void AfterLoad() override;

    const glm::ivec2 _position;
};

}  // namespace Qelta::Logistic::Admobs
