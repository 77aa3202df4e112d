#pragma once

#include "framework/singleton/singleton_mono.h"
#include "services/ads/ad_network.h"

namespace Qelta::Logistic {

struct AdMobConfig;
namespace Admobs {
class NativeAdService;
}

/// The network of the collapsible banner and the native ads. It has an app-open ad, a banner and a medium
/// rectangle too.
class AdMobIntegration final : public SingletonMono<AdMobIntegration>, public AdNetwork {
public:
    void Init(Asset<AdMobConfig> config);
    bool IsInitialized() const override { return _isInitialized; }

    /// Null until the network has started, and if native ads aren't configured.
    Admobs::NativeAdService* GetNativeAdService() const { return _nativeAdService; }

private:
    Task<> Start(Asset<AdMobConfig> config);

    Admobs::NativeAdService* _nativeAdService = nullptr;
    bool _isInitialized = false;
};

}  // namespace Qelta::Logistic
