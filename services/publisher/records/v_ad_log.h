/*
 * Declares the ad record, whose third constructor argument picks the form: a text for the one with
 * revenue details, a number for the short one.
 */
#pragma once

#include "services/publisher/facts/ad_type.h"
#include "services/publisher/records/basic_log.h"

namespace Vessa {

/// An ad that was shown, and what it earned. Making the record counts the ad.
struct VAdLog final : BaseVessaLog {
    static void Describe(Engine::Type<VAdLog>& table);

    VAdLog(VessaAnalytics::AdType adType, std::string placement, std::string precision, std::string country,
           std::string network, std::string mediation, int levelNumber, double revenue,
           std::optional<double> lifetimeValue = {});
    VAdLog(VessaAnalytics::AdType adType, std::string placement, int levelNumber,
           std::optional<double> lifetimeValue = {});

    std::string Event() const override { return "v_sdk_ads_data"; }

    VessaAnalytics::AdType type;
    std::string adWhere;
    int currentLevel;
    // These four stay empty when the short constructor is used, and adRev stays 0.
    std::optional<std::string> adPrecision, adCountry, adNetwork, adMediation;
    double adRev = 0;
    // Counts ads of this record's own type, while the inherited adCount covers interstitial and
    // reward ads together.
    int typeCount;
    std::optional<double> adLtv;
};

}  // namespace Vessa
