#pragma once

#include <string_view>

#include "framework/singleton/singleton_mono.h"
#include "services/ads/ad_network.h"

namespace Platform {
struct MaxImpression;
}

namespace Qelta::Logistic {

struct MAXConfig;

/// The network of the interstitial, the rewarded and app-open ads, the banner and the medium rectangle.
class MAXIntegration final : public SingletonMono<MAXIntegration>, public AdNetwork {
public:
    // How the client names the formats in an impression.
    static constexpr std::string_view InterstitialMax = "INTER";
    static constexpr std::string_view RewardedVideoMax = "REWARDED";
    static constexpr std::string_view BannerMax = "BANNER";
    static constexpr std::string_view MRecMax = "MREC";
    static constexpr std::string_view AppOpenMax = "APPOPEN";

    /// Interstitials keep a distance of `interstitialIntervalTime` seconds from the last full-screen ad.
    void Init(Asset<MAXConfig> config, float interstitialIntervalTime);
    bool IsInitialized() const override;

    /// Tells the publisher of a paid impression.
    static void OnAdRevenuePaidEvent(const Platform::MaxImpression* impression);

private:
    void CreateServices(float interstitialIntervalTime);

    Asset<MAXConfig> _config;
};

}  // namespace Qelta::Logistic
