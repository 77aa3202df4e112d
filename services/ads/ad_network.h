#pragma once

#include <map>
#include <memory>

#include "services/ads/ad_service.h"
#include "services/ads/ad_type.h"

namespace Qelta::Logistic {

/// What the integrations of both networks offer: ads by format and placement. Until a network has started,
/// and for a format that it doesn't serve, nothing is shown and every answer is no.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual bool IsInitialized() const = 0;

    /// For a full-screen ad `onClosed` runs exactly once: inside this call if nothing is shown, or else when
    /// the ad closes or fails to appear. It says nothing of a reward, so ask `IsAdLoaded` first.
    /// It may outlive its caller: wrap it in `WhileAlive`.
    void ShowAd(std::string adWhere, AdType adType, AdOptions options = {}, AdClosed onClosed = {});
    /// These two stay until they are hidden. A request before the first load is forgotten.
    void ShowNormalBannerAd(std::string adWhere) { ShowAd(std::move(adWhere), AdType::Banner); }
    void ShowMediumRectangleAd(std::string adWhere) { ShowAd(std::move(adWhere), AdType::MediumRectangle); }
    void ShowCollapsibleBannerAd(std::string adWhere) {
        ShowAd(std::move(adWhere), AdType::CollapsibleBanner);
    }
    void HideAd(AdType adType);

    bool IsAdLoaded(AdType adType) const;
    bool IsAdShow(AdType adType) const;
    /// Null if the format has no service, or none yet.
    IAdService* GetAdServiceByType(AdType adType) const;

protected:
    /// Makes a format's service, unless its ad unit is empty.
    template <class T, class... Args>
    T* AddService(AdType adType, const std::string& adUnitId, Args&&... args) {
        if (adUnitId.empty()) return nullptr;
        auto& service = _services[adType] = std::make_unique<T>(adUnitId, std::forward<Args>(args)...);
        return static_cast<T*>(service.get());
    }

private:
    IAdService* Running(AdType adType) const {
        return IsInitialized() ? GetAdServiceByType(adType) : nullptr;
    }

    std::map<AdType, std::unique_ptr<IAdService>> _services;
};

}  // namespace Qelta::Logistic
