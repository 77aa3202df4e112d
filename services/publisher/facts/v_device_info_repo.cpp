/*
 * Copies the facts of the app and device into fields when the repo is made. The device id takes
 * another path: it comes from the data pool, and is chosen from the facts when the pool has none.
 * One candidate for it is a hash of the hardware facts.
 */
#include "services/publisher/facts/v_device_info_repo.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/util/crypto_library.h"
#include "framework/util/string_extension.h"
#include "platform/device.h"
#include "services/publisher/core/v_data_pool.h"

namespace Vessa {
namespace {

using Orbkit::ToLower;

const Platform::DeviceFacts& Facts() {
    return Engine::Service<Platform::Device>().Facts();
}

// Candidates are tried in order, and one that is shorter than four characters or reads "unknown"
// in any case is passed over. That also skips the empty string of a failed hash. The last resort,
// `uniqueId`, is returned unchecked.
std::string ChooseDeviceId() {
    constexpr size_t ShortestId = 4;
    for (const std::string& id :
         {Facts().androidId, Facts().advertisingId, VDeviceInfoRepo::CreateUniqueString()}) {
        if (id.size() >= ShortestId && ToLower(id) != "unknown") return id;
    }
    return Facts().uniqueId;
}

}  // namespace

// `ChooseDeviceId` runs inside `ComputeIfAbsent`, so once an id is stored, a later change of the
// advertising id doesn't alter it.
VDeviceInfoRepo::VDeviceInfoRepo()
    : PackageName(ToLower(Facts().appId)),
      GameName(ToLower(Facts().productName)),
      AppVersion(ToLower(Facts().appVersion)),
      DeviceId(
          VDataPool::Instance().ComputeIfAbsent<std::string>("VDeviceInfoRepo_Device_Id", ChooseDeviceId)),
      DeviceName(ToLower(Facts().name)),
      DeviceOs(ToLower(Facts().os)),
      DeviceModel(ToLower(Facts().model)),
      DeviceGpu(ToLower(Facts().gpu)),
      DeviceCpu(ToLower(Facts().cpu)),
      Language(Facts().language),
      ScreenWidth(Facts().screenWidth),
      ScreenHeight(Facts().screenHeight),
      ScreenDpi(Facts().screenDpi) {}

std::string VDeviceInfoRepo::CreateUniqueString() {
    const std::string text = Facts().model + Facts().type + Facts().gpu + Facts().graphicsApi;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    try {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        if (!Orbkit::CryptoLibrary::Get().SHA1(bytes, text.size(), digest.data())) return "";
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("The device's facts can't be hashed: {}", error.what());
        return "";
    }
    // Two digits a byte, so 10 gives "0a" and the 20 bytes give 40 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Vessa
