/*
 * Declares the interface through which the game hands an attribution service its consent, its
 * named events and what its ads have earned.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(MediationNetwork, AppLovinMax, GoogleAdMob)

/// The attribution client, which tells where a player came from and what they have earned the game.
class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    // A default value says that GDPR doesn't apply and allows nothing, so whatever the player has
    // granted must be set explicitly.
    struct Consent {
        bool isSubjectToGdpr = false;
        bool allowsDataUsage = false;
        bool allowsAdsPersonalisation = false;
    };

    struct AdRevenue {
        std::string monetisationNetwork;
        // Neither this nor `revenue` has a default, so whoever builds the struct must set both.
        MediationNetwork mediationNetwork;
        std::string currency;
        double revenue;
    };

    virtual ~Attribution() = default;

    virtual void Init(std::string_view devKey, std::string_view appId) = 0;
    virtual void SetConsent(const Consent& consent) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) = 0;
};

}  // namespace Platform
