#pragma once

#include <nlohmann/json.hpp>

#include "platform/desktop/ads/house_ads.h"
#include "services/ads/admob/admob_config.h"
#include "services/ads/admob_integration.h"
#include "services/ads/max/max_config.h"
#include "services/ads/max_integration.h"
#include "tests/support/world_test.h"

namespace Testing {

/// A test of the ad services on the desktop's stand-ins, which looks at them through the journal.
class AdsTest : public WorldTest {
protected:
    using Texts = std::vector<std::string>;

    static Qelta::Logistic::MAXIntegration& Max() { return Qelta::Logistic::MAXIntegration::I(); }
    static Qelta::Logistic::AdMobIntegration& AdMob() { return Qelta::Logistic::AdMobIntegration::I(); }
    static bool IsAdShowing() { return Engine::Service<Platform::Desktop::HouseAds>().FullScreenAd(); }

    /// The journal's lines of one service that have all of these members.
    std::vector<Engine::Json> Lines(std::string_view service, const Engine::Json& members) const;
    /// One text member of each of those lines.
    Texts Each(const char* member, std::string_view service, const Engine::Json& members) const;
    /// Lets time pass, and returns the whole seconds between the loads of a format in that time.
    std::vector<int> GapsBetweenLoads(std::string_view service, const char* format, int seconds);

    /// Waits until the full-screen ad may be closed, and presses the back key.
    void CloseAd();
    /// Lets the clocks run without a frame.
    void Skip(double seconds) { Engine::Time().Skip(seconds); }

    /// A callback that counts its calls in `closings`.
    Qelta::Logistic::AdClosed Counter() {
        return [this] { ++closings; };
    }
    int closings = 0;
};

}  // namespace Testing
