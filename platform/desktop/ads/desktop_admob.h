#pragma once

#include "platform/ads/admob_client.h"

namespace Platform::Desktop {

/// Serves house ads, and takes the world's pauses for the app's changes of state.
class DesktopAdMob final : public AdMobClient, public Engine::Tracked {
public:
    DesktopAdMob();

    /// The desktop raises them nowhere else.
    void RaiseEventsOnMainThread() override {}
    Engine::Task<> Initialize() override;
    float DeviceScale() const override;

    std::unique_ptr<AdMobView> CreateBanner(const std::string& adUnitId) override;
    std::unique_ptr<AdMobView> CreateMediumRectangle(const std::string& adUnitId, int x, int y) override;
    Engine::Task<std::unique_ptr<AdMobAppOpenAd>> LoadAppOpenAd(std::string adUnitId) override;
    Engine::Task<std::shared_ptr<NativeAd>> LoadNativeAd(std::string adUnitId) override;

private:
    bool _isInBackground = false;
};

}  // namespace Platform::Desktop
