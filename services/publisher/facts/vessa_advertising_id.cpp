/*
 * Starts from the id the pool kept, then lets the device's present one replace it in the field,
 * the pool and the self-defined properties.
 */
#include "services/publisher/facts/vessa_advertising_id.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/facts/v_player_info_repo.h"

namespace Vessa {

using namespace Engine;

Task<> VessaAdvertisingId::Init() {
    constexpr const char* Key = "vessa_analytics_advertising_id";
    advertisingId = VDataPool::Instance().GetOrDefault<std::string>(Key, "");
    // If the device gives none, the field keeps the stored id, or "" if none was stored.
    if (const std::string& current = Service<Platform::Device>().Facts().advertisingId; !current.empty()) {
        advertisingId = current;
        VDataPool::Instance().Save(Key, current);
        VPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", current);
    }
    co_await NextFrame();
}

}  // namespace Vessa
