/*
 * Registers the fields of the ad configuration under text names, and chooses between the iOS and
 * the Android variant of an ID. The platform getters in the header go through that choice, so
 * their callers needn't ask which device they run on.
 */
#include "services/ads/max/max_config.h"

#include "framework/util/device_info.h"

namespace Qelta::Logistic {

void MAXConfig::Describe(Type<MAXConfig>& type) {
    // A name and its member are tied together by this line alone, so a new field needs a line here
    // as well as its declaration.
    type.Field("SdkKey", &MAXConfig::SdkKey);
    type.Field("AppOpenID_iOS", &MAXConfig::AppOpenID_iOS);
    type.Field("AppOpenID_Android", &MAXConfig::AppOpenID_Android);
    type.Field("InterstitialID_iOS", &MAXConfig::InterstitialID_iOS);
    type.Field("InterstitialID_Android", &MAXConfig::InterstitialID_Android);
    type.Field("RewardedID_iOS", &MAXConfig::RewardedID_iOS);
    type.Field("RewardedID_Android", &MAXConfig::RewardedID_Android);
    type.Field("RewardedInterstitialID_iOS", &MAXConfig::RewardedInterstitialID_iOS);
    type.Field("RewardedInterstitialID_Android", &MAXConfig::RewardedInterstitialID_Android);
    type.Field("BannerID_iOS", &MAXConfig::BannerID_iOS);
    type.Field("BannerID_Android", &MAXConfig::BannerID_Android);
    type.Field("MRecID_iOS", &MAXConfig::MRecID_iOS);
    type.Field("MRecID_Android", &MAXConfig::MRecID_Android);
    type.Field("AmazonAppID_Android", &MAXConfig::AmazonAppID_Android);
    type.Field("AmazonAppID_iOS", &MAXConfig::AmazonAppID_iOS);
    type.Field("AmazonBannerID_iOS", &MAXConfig::AmazonBannerID_iOS);
    type.Field("AmazonBannerID_Android", &MAXConfig::AmazonBannerID_Android);
    type.Field("AmazonMRecID_iOS", &MAXConfig::AmazonMRecID_iOS);
    type.Field("AmazonMRecID_Android", &MAXConfig::AmazonMRecID_Android);
}

// Returns one of its two arguments by reference, without a copy. Whatever isn't iOS gets the
// Android ID.
const MAXConfig::Id& MAXConfig::Pick(const Id& iOS, const Id& android) {
    return DeviceInfo::IsIOS() ? iOS : android;
}

}  // namespace Qelta::Logistic
