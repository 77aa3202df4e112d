#pragma once

#include <optional>
#include <string>

#include "services/publisher/core/v_concurrent_dict.h"
#include "services/publisher/core/v_singleton.h"

namespace Vessa {

/// Banners refresh too often for a record each. Their revenue is summed, and posted as one batch when the
/// game stops; if that fails it is lost.
class BannerLogStatistic final : public VSingleton<BannerLogStatistic>, public Engine::Tracked {
public:
    BannerLogStatistic();

    void Log(std::string adWhere, std::string adPrecision, std::string adCountry, std::string adNetwork,
             std::string adMediation, double adRev, std::optional<double> adLtv = {});

private:
    struct BannerKey {
        std::string AdWhere, AdPrecision, AdCountry, AdNetwork, AdMediation;

        auto operator<=>(const BannerKey&) const = default;
    };
    struct BannerValue {
        double AdRev = 0;
        std::optional<double> AdLtv;
    };

    void Flush();

    VConcurrentDict<BannerKey, BannerValue> cache;
};

}  // namespace Vessa
