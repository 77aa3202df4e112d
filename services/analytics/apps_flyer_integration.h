#pragma once

#include <string>
#include <string_view>

#include "framework/singleton/singleton_mono.h"

namespace Qelta::Logistic {

/// The keys of the attribution account.
struct AppsFlyerConfig : AssetBase {
    static void Describe(Type<AppsFlyerConfig>& type);

    std::string DevKey;
    std::string AppID;
};

/// Starts the attribution client and sends it plain events. Revenue, and events with values, go straight to
/// `Platform::Attribution`.
class AppsFlyerIntegration final : public SingletonMono<AppsFlyerIntegration> {
public:
    /// Doesn't start the client yet: that waits for the player's consent.
    void Init(const AppsFlyerConfig& config);
    /// True for a player under the GDPR who has granted everything, false for one outside it.
    void StartSDK(bool consentValue);
    void SendEvent(std::string_view eventName);
};

}  // namespace Qelta::Logistic
