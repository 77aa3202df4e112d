/*
 * Fetches the A/B configuration at start-up and gives the rest of the SDK access to it.
 * VConfigInit gathers the request on the main thread, UpdateFromWeb posts it from another thread
 * and saves the reply in VConfigRepo, and a MainThreadAction then raises OnUpdateFromNet.
 * UpdateFromNet follows the fetch from Processing to Succeed or Failed. The static getters just
 * forward to the repository.
 */
#include "services/publisher/config/vessa_config.h"

#include <nlohmann/json.hpp>

#include "platform/network.h"
#include "services/publisher/actions/requests.h"
#include "services/publisher/actions/wrapping_actions.h"
#include "services/publisher/config/v_config_repo.h"
#include "services/publisher/core/json_util.h"
#include "services/publisher/facts/v_device_info_repo.h"
#include "services/publisher/facts/v_player_info_repo.h"

namespace Vessa {

using namespace Engine;

namespace {

constexpr std::string_view GatewayPath = "/tolvgateway/abtestingservice/sdk-request/get-config";

template <class T>
Json OrNull(const std::optional<T>& value) {
    // A missing value is sent as an explicit null, so the key is still in the request.
    return value ? Json(*value) : Json();
}

Json ConfigRequest(const VConfigRepo& repo) {
    using namespace VPlayerInfoRepo;
    using VessaAnalytics::AdType;
    const VDeviceInfoRepo& device = VDeviceInfoRepo::Instance();
    // retentionDay is a difference of day numbers, not of elapsed hours: a first login on day
    // 20000 gives 3 on day 20003.
    Json properties = {
        {"platform", device.Platform},
        {"appversion", device.AppVersion},
        {"deviceId", device.DeviceId},
        {"deviceName", device.DeviceName},
        {"deviceOs", device.DeviceOs},
        {"firstLogin", FirstLogInMillis()},
        {"installVersion", InstallVersion()},
        {"accountId", AccountID()},
        {"level", MaxPassedLevel()},
        {"adLtv", OrNull(Ad::AdLtv())},
        {"interAdCount", Ad::AdCountOf(AdType::Interstitial)},
        {"rewardAdCount", Ad::AdCountOf(AdType::Reward)},
        {"retentionDay",
         VTime::DateSinceEpoch(VTime::CurrentTimeMillis()) - VTime::DateSinceEpoch(FirstLogInMillis())},
    };
    // Comes after the built-in properties, so a self-defined one with the same name replaces the
    // built-in value.
    properties.update(SelfDefine::Properties());
    return {
        {"runningAbTesting", OrNull(repo.RunningAbTesting())},
        {"packageName", device.PackageName},
        {"abTestingConfigs", repo.TestingConfigs()},
        {"campaignMeta", repo.CampaignMeta()},
        {"properties", properties},
    };
}

/// Made on the main thread with all that it needs, and run on another.
struct UpdateFromWeb {
    void operator()() const {
        repo.UpdateFromNet = ExecState::Processing;
        try {
            // A failed post and a reply that can't be parsed both end in the catch. Save changes
            // nothing before it has parsed the text, so the previous answer stays in use.
            repo.Save(PostJson(context, url, body));
        } catch (const std::exception&) {
            repo.UpdateFromNet = ExecState::Failed;
            return;
        }
        // Set before the announcement is scheduled, so a listener that asks for the state already
        // finds Succeed.
        repo.UpdateFromNet = ExecState::Succeed;
        announce->Schedule();
    }

    VContext context = VContext::Current();
    // Has to be declared before body, whose initializer reads it.
    VConfigRepo& repo = VConfigRepo::Instance();
    std::string url = UrlOf(Service<Platform::Network>().GetHosts().gatewayUrl, GatewayPath);
    std::string body = JsonUtil::ToJson(ConfigRequest(repo));
    std::shared_ptr<IVAction> announce =
        std::make_shared<MainThreadAction>([] { VessaConfig::OnUpdateFromNet.Raise(); });
};

}  // namespace

Task<> VessaConfig::VConfigInit::Init() {
    const auto fetch = std::make_shared<UnitAction>(UpdateFromWeb());
    fetch->Schedule();
    // A failed fetch ends this wait as well, since UpdateFromWeb catches the error. The
    // announcement is an action of its own, so it may come after Init has finished.
    co_await Until([&] { return fetch->Done(); });
}

ExecState VessaConfig::UpdateFromNet() {
    return VConfigRepo::Instance().UpdateFromNet;
}

std::optional<std::string> VessaConfig::RunningAbTesting() {
    return VConfigRepo::Instance().RunningAbTesting();
}

std::string VessaConfig::AbTestingString() {
    return VConfigRepo::Instance().AbTestingString();
}

std::shared_ptr<const void> VessaConfig::ModelOf(const ValueType& type) {
    return VConfigRepo::Instance().ModelOf(type);
}

}  // namespace Vessa
