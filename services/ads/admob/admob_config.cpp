/*
 * Picks the ad unit of each format for the running device. Every getter hands its four variants to
 * one chooser, which looks at the platform first and at the kind of build second. The collapsible
 * banner and the medium rectangle can borrow the banner's unit; for the other formats an empty
 * field comes back as an empty id.
 */
#include "services/ads/admob/admob_config.h"

#include "framework/util/device_info.h"

namespace Qelta::Logistic {
namespace {

using Id = AdMobConfig::Id;

// All four arguments have the same type, so a swapped pair still compiles and requests the wrong
// unit. Anything that isn't iOS gets an Android id.
Id Pick(const Id& iOSDev, const Id& iOS, const Id& androidDev, const Id& android) {
    if (DeviceInfo::IsIOS()) return DeviceInfo::IsDevelopment() ? iOSDev : iOS;
    return DeviceInfo::IsDevelopment() ? androidDev : android;
}

}  // namespace

void AdMobConfig::Describe(Type<AdMobConfig>& type) {
    type.Field("AppOpenID_iOS_Dev", &AdMobConfig::AppOpenID_iOS_Dev);
    type.Field("AppOpenID_iOS", &AdMobConfig::AppOpenID_iOS);
    type.Field("AppOpenID_Android_Dev", &AdMobConfig::AppOpenID_Android_Dev);
    type.Field("AppOpenID_Android", &AdMobConfig::AppOpenID_Android);
    type.Field("BannerID_iOS_Dev", &AdMobConfig::BannerID_iOS_Dev);
    type.Field("BannerID_iOS", &AdMobConfig::BannerID_iOS);
    type.Field("BannerID_Android_Dev", &AdMobConfig::BannerID_Android_Dev);
    type.Field("BannerID_Android", &AdMobConfig::BannerID_Android);
    type.Field("CollapsibleBannerID_iOS_Dev", &AdMobConfig::CollapsibleBannerID_iOS_Dev);
    type.Field("CollapsibleBannerID_iOS", &AdMobConfig::CollapsibleBannerID_iOS);
    type.Field("CollapsibleBannerID_Android_Dev", &AdMobConfig::CollapsibleBannerID_Android_Dev);
    type.Field("CollapsibleBannerID_Android", &AdMobConfig::CollapsibleBannerID_Android);
    type.Field("MRecID_iOS_Dev", &AdMobConfig::MRecID_iOS_Dev);
    type.Field("MRecID_iOS", &AdMobConfig::MRecID_iOS);
    type.Field("MRecID_Android_Dev", &AdMobConfig::MRecID_Android_Dev);
    type.Field("MRecID_Android", &AdMobConfig::MRecID_Android);
    type.Field("NativeID_iOS_Dev", &AdMobConfig::NativeID_iOS_Dev);
    type.Field("NativeID_iOS", &AdMobConfig::NativeID_iOS);
    type.Field("NativeID_Android_Dev", &AdMobConfig::NativeID_Android_Dev);
    type.Field("NativeID_Android", &AdMobConfig::NativeID_Android);
}

Id AdMobConfig::GetAppOpenID() const {
    return Pick(AppOpenID_iOS_Dev, AppOpenID_iOS, AppOpenID_Android_Dev, AppOpenID_Android);
}

Id AdMobConfig::GetBannerID() const {
    return Pick(BannerID_iOS_Dev, BannerID_iOS, BannerID_Android_Dev, BannerID_Android);
}

Id AdMobConfig::GetCollapsibleBannerID(bool fallbackToBannerID) const {
    const Id own = Pick(CollapsibleBannerID_iOS_Dev, CollapsibleBannerID_iOS, CollapsibleBannerID_Android_Dev,
                        CollapsibleBannerID_Android);
    // Only the variant for this device and build is tested. On an iOS development build with
    // `CollapsibleBannerID_iOS_Dev` empty, the result is `BannerID_iOS_Dev`, even if
    // `CollapsibleBannerID_iOS` is filled in. It is still empty if the banner has no id either.
    return own.empty() && fallbackToBannerID ? GetBannerID() : own;
}

Id AdMobConfig::GetMRectID(bool fallbackToBannerID) const {
    const Id own = Pick(MRecID_iOS_Dev, MRecID_iOS, MRecID_Android_Dev, MRecID_Android);
    // Without the fallback the caller gets the empty id and has to cope with it.
    return own.empty() && fallbackToBannerID ? GetBannerID() : own;
}

Id AdMobConfig::GetNativeID() const {
    return Pick(NativeID_iOS_Dev, NativeID_iOS, NativeID_Android_Dev, NativeID_Android);
}

}  // namespace Qelta::Logistic
