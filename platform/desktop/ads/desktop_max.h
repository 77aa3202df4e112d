/*
 * Declares the desktop's MAX and Amazon clients, both of which rest on HouseAds. DesktopMax tracks
 * a stock for full-screen formats and a HouseView for banners and rectangles, and runs its waiting
 * work as tasks in one group. DesktopAmazon keeps nothing but whether it was initialised.
 */
#pragma once

#include <map>

#include "platform/ads/amazon_client.h"
#include "platform/ads/max_client.h"
#include "platform/desktop/ads/house_ads.h"

namespace Platform::Desktop {

/// Serves house ads, of one ad unit a format.
class DesktopMax final : public MaxClient, public Engine::Tracked {
public:
    void SetSdkKey(const std::string& /*key*/) override {}
    // Returns before the client is initialised: Start sets the flag a frame later and then raises
    // OnInitialized.
    void Initialize() override { _tasks.Run(Start()); }
    bool IsInitialized() const override { return _isInitialized; }

    void SetCreativeDebuggerEnabled(bool isEnabled) override;
    void SetVerboseLogging(bool isVerbose) override;
    void ShowCreativeDebugger() override;
    float ScreenDensity() const override { return HouseAds::Density; }

    void Load(MaxFormat format, const std::string& adUnitId) override;
    // The answer is the format's, whatever ad unit is asked about.
    bool IsReady(MaxFormat format, const std::string& adUnitId) const override;
    void Show(MaxFormat format, const std::string& adUnitId) override;

    // The background is ignored.
    void CreateBanner(const std::string& adUnitId, Engine::Color background) override;
    void CreateMRec(const std::string& adUnitId, Engine::Vec2 topLeft) override;
    void SetLocalExtra(MaxFormat format, const std::string& adUnitId, const std::string& key,
                       const std::string& value) override;
    void SetViewShown(MaxFormat format, const std::string& adUnitId, bool isShown) override;

private:
    // Empty must stay first: its value is zero, which is what the map gives a format that it
    // hasn't met.
    enum class Stock { Empty, Loading, Ready };

    Engine::Task<> Start();
    Engine::Task<> Fetch(MaxFormat format);
    Engine::Task<> Play(MaxFormat format, std::string adUnitId);
    Engine::Task<> FillView(MaxFormat format, std::string adUnitId, HouseView::Shape shape,
                            std::optional<Engine::Vec2> topLeft = {});
    // Fills in the format's entry in `_paid` and raises OnRevenuePaid with a pointer to it.
    void Pay(MaxFormat format, const std::string& adUnitId);

    bool _isInitialized = false;
    std::map<MaxFormat, Stock> _stock;
    std::map<MaxFormat, HouseView> _views;  // those that have loaded
    /// The last impression paid of each format; a banner's is filled in place every half minute.
    std::array<MaxImpression, static_cast<size_t>(MaxFormat::MRec) + 1> _paid;
    // Declared last, so it is destroyed before the stock, the views and the impressions that its
    // tasks use.
    Engine::TaskGroup _tasks;
};

/// Bids whenever there are house ads to be had.
class DesktopAmazon final : public AmazonClient {
public:
    void Initialize(const AmazonOptions& options) override;
    bool IsInitialized() const override { return _isInitialized; }
    // Stays false even if the options ask for geolocation, which is only journalled.
    bool IsLocationEnabled() const override { return false; }
    Engine::Task<AmazonBid> RequestBanner(std::string slotId, int width, int height) override;

private:
    bool _isInitialized = false;
};

}  // namespace Platform::Desktop
