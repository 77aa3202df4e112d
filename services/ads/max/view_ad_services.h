#pragma once

#include "platform/ads/max_client.h"
#include "services/ads/ad_service.h"

namespace Qelta::Logistic::MAX {

/// An ad that stays in one place until it is hidden. The client reloads it by itself.
class ViewAdService : public BaseAdService {
public:
    bool IsLoaded() const final { return _isLoaded; }
    /// Creates the view; with a slot of the bidding adapter, once that has answered.
    void LoadAd() final;
    void ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) final;
    void HideAd() final;

protected:
    /// The size is that of the bid, in density-independent pixels.
    ViewAdService(Platform::MaxFormat format, std::string adUnitId, std::string amazonSlotId, int width,
                  int height);

private:
    virtual void CreateView() = 0;
    Task<> BidThenCreateView();
    void SetShown(bool isShown);

    const Platform::MaxFormat _format;
    const std::string _amazonSlotId;
    const int _width;
    const int _height;
    bool _isLoaded = false;
    TaskGroup _bannerAdRequest;
};

class BannerAdService final : public ViewAdService {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 50;

    BannerAdService(std::string adUnitId, std::string amazonSlotId);

private:
    void CreateView() override;
};

class MRecAdService final : public ViewAdService {
public:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 250;

    MRecAdService(std::string adUnitId, std::string amazonSlotId);

private:
    void CreateView() override;

    const Vec2 _position;
};

}  // namespace Qelta::Logistic::MAX
