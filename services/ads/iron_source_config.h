#pragma once

#include <string>

#include "framework/prelude.h"
#include "framework/util/device_info.h"

namespace Qelta::Logistic {

/// The keys of a third network, which the game doesn't start.
struct IronSourceConfig final : AssetBase {
    static void Describe(Type<IronSourceConfig>& type) {
        type.Field("AppKey_iOS", &IronSourceConfig::AppKey_iOS);
        type.Field("AppKey_Android", &IronSourceConfig::AppKey_Android);
    }

    const std::string& GetAppKey() const { return DeviceInfo::IsIOS() ? AppKey_iOS : AppKey_Android; }

    std::string AppKey_iOS;
    std::string AppKey_Android;
};

}  // namespace Qelta::Logistic
