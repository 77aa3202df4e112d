/*
 * Holds the SDK key and a pair of platform IDs for each ad format and for the bidding adapter. A
 * getter returns the ID for the running device, as a reference into this object, so the
 * configuration has to outlive it. An ID that is empty comes back empty: the other platform's
 * isn't tried.
 */
#pragma once

#include <string>

#include "framework/prelude.h"

namespace Qelta::Logistic {

/// The keys and ad units of MAX and of the bidding adapter. Whatever is left empty isn't used.
struct MAXConfig final : AssetBase {
    using Id = std::string;

    static void Describe(Type<MAXConfig>& type);

    const Id& GetAppOpenID() const { return Pick(AppOpenID_iOS, AppOpenID_Android); }
    const Id& GetInterstitialID() const { return Pick(InterstitialID_iOS, InterstitialID_Android); }
    const Id& GetRewardedID() const { return Pick(RewardedID_iOS, RewardedID_Android); }
    const Id& GetRewardedInterstitialID() const {
        return Pick(RewardedInterstitialID_iOS, RewardedInterstitialID_Android);
    }
    const Id& GetBannerID() const { return Pick(BannerID_iOS, BannerID_Android); }
    const Id& GetMRecID() const { return Pick(MRecID_iOS, MRecID_Android); }
    // `MAXIntegration` starts the bidding adapter only if this isn't empty.
    const Id& GetAmazonAppID() const { return Pick(AmazonAppID_iOS, AmazonAppID_Android); }
    // If this is empty, the banner is created without asking for a bid.
    const Id& GetAmazonBannerID() const { return Pick(AmazonBannerID_iOS, AmazonBannerID_Android); }
    const Id& GetAmazonMRecID() const { return Pick(AmazonMRecID_iOS, AmazonMRecID_Android); }

    std::string SdkKey;
    Id AppOpenID_iOS, AppOpenID_Android;
    Id InterstitialID_iOS, InterstitialID_Android;
    Id RewardedID_iOS, RewardedID_Android;
    Id RewardedInterstitialID_iOS, RewardedInterstitialID_Android;
    Id BannerID_iOS, BannerID_Android;
    Id MRecID_iOS, MRecID_Android;
    // Android comes first here, unlike in the other pairs.
    Id AmazonAppID_Android, AmazonAppID_iOS;
    Id AmazonBannerID_iOS, AmazonBannerID_Android;
    Id AmazonMRecID_iOS, AmazonMRecID_Android;

private:
    // Both parameters have the same type, so swapped arguments would compile and give each
    // platform the other's ID.
    static const Id& Pick(const Id& iOS, const Id& android);
};

}  // namespace Qelta::Logistic
