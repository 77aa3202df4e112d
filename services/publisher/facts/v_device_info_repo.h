#pragma once

#include <string>

#include "services/publisher/core/v_singleton.h"

namespace Vessa {

/// What the SDK tells of the app and the device, read once a launch. Names are in lower case.
struct VDeviceInfoRepo final : VSingleton<VDeviceInfoRepo> {
    static constexpr const char* Platform = "android";
    static constexpr const char* SdkCoreVersion = "2.2.4";

    VDeviceInfoRepo();

    /// An id made of the device's model and graphics, for a device that tells no other.
    static std::string CreateUniqueString();

    std::string PackageName, GameName, AppVersion;
    std::string DeviceId;  ///< chosen at the first launch, and kept
    std::string DeviceName, DeviceOs, DeviceModel, DeviceGpu, DeviceCpu;
    std::string Language;  ///< "English"
    int ScreenWidth = 0, ScreenHeight = 0;
    float ScreenDpi = 0;
};

}  // namespace Vessa
