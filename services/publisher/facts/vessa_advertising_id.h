#pragma once

#include <string>

#include "services/publisher/core/v_singleton.h"
#include "services/publisher/vessa_main.h"

namespace Vessa {

/// The start-up hook that learns the device's advertising id. If the device has none now, the last one stays.
class VessaAdvertisingId final : public IVInit, public VSingleton<VessaAdvertisingId> {
public:
    Engine::Task<> Init() override;

    std::string advertisingId;
};

}  // namespace Vessa
