#pragma once

#include <string>

#include "framework/prelude.h"

namespace Qelta::Logistic {

/// The ad units of AdMob, for each platform and kind of build. A format that is left empty isn't used.
struct AdMobConfig final : AssetBase {
    using Id = std::string;

    static void Describe(Type<AdMobConfig>& type);

    Id GetAppOpenID() const;
    Id GetBannerID() const;
    Id GetCollapsibleBannerID(bool fallbackToBannerID) const;
    Id GetMRectID(bool fallbackToBannerID) const;
    Id GetNativeID() const;

    Id AppOpenID_iOS_Dev, AppOpenID_iOS, AppOpenID_Android_Dev, AppOpenID_Android;
    Id BannerID_iOS_Dev, BannerID_iOS, BannerID_Android_Dev, BannerID_Android;
    Id CollapsibleBannerID_iOS_Dev, CollapsibleBannerID_iOS, CollapsibleBannerID_Android_Dev,
        CollapsibleBannerID_Android;
    Id MRecID_iOS_Dev, MRecID_iOS, MRecID_Android_Dev, MRecID_Android;
    Id NativeID_iOS_Dev, NativeID_iOS, NativeID_Android_Dev, NativeID_Android;
};

}  // namespace Qelta::Logistic
