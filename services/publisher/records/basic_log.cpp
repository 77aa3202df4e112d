/*
 * Fills in the facts shared by the publisher's records and turns a finished record into something
 * that can be uploaded. The BasicLog constructor takes a snapshot of the player, the device and
 * the clock before a derived constructor adds its own fields. BaseVessaLog remembers the type
 * table of the most derived class, and Wrap() uses that table to write the whole object as JSON.
 * Send() wraps the record and queues it, while a caller that wants no queue can use Wrap()
 * directly. Numbering goes through the shared VDataPool, so making a record changes stored state
 * even if it is not sent.
 */
#include "services/publisher/records/basic_log.h"

#include "engine/content/type.h"
#include "services/publisher/core/guid.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/facts/v_device_info_repo.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/facts/vessa_advertising_id.h"
#include "services/publisher/upload/log_send_service.h"

namespace Vessa {

using namespace Engine;

// Ties each member to the name it has in the record. The "$" and "$$" endings belong to the names
// here and not to the members, so renaming a member leaves the record as it was, while editing a
// string changes it.
void BasicLog::Describe(Type<BasicLog>& type) {
    type.Field("uuid", &BasicLog::uuid);
    type.Field("appVersion$", &BasicLog::appVersion);
    type.Field("abTestingValue$", &BasicLog::abTestingValue);
    type.Field("abTestingVariable$", &BasicLog::abTestingVariable);
    type.Field("accountId$$", &BasicLog::accountId);
    type.Field("installVersion$", &BasicLog::installVersion);
    type.Field("installDay$", &BasicLog::installDay);
    type.Field("retentionDay$", &BasicLog::retentionDay);
    type.Field("deviceId", &BasicLog::deviceId);
    type.Field("gameId", &BasicLog::gameId);
    type.Field("gameName", &BasicLog::gameName);
    type.Field("platform", &BasicLog::platform);
    type.Field("level", &BasicLog::level);
    type.Field("sdkVersion", &BasicLog::sdkVersion);
    type.Field("clientCreateDate", &BasicLog::clientCreateDate);
    type.Field("adCount", &BasicLog::adCount);
    type.Field("apiId", &BasicLog::apiId);
    type.Field("advertisingId", &BasicLog::advertisingId);
    type.Field("idFv", &BasicLog::idFv);
    type.Field("deviceOs", &BasicLog::deviceOs);
    type.Field("deviceName", &BasicLog::deviceName);
    type.Field("deviceModel", &BasicLog::deviceModel);
    type.Field("screenWidth", &BasicLog::screenWidth);
    type.Field("screenHeight", &BasicLog::screenHeight);
    type.Field("screenDpi", &BasicLog::screenDpi);
    type.Field("deviceGpu", &BasicLog::deviceGpu);
    type.Field("deviceCpu", &BasicLog::deviceCpu);
    type.Field("language", &BasicLog::language);
    type.Field("appsflyerId", &BasicLog::appsflyerId);
    type.Field("appsflyerAdgroupID", &BasicLog::appsflyerAdgroupID);
    type.Field("appsflyerOrigCost", &BasicLog::appsflyerOrigCost);
    type.Field("appsflyerAfCostCurrency", &BasicLog::appsflyerAfCostCurrency);
    type.Field("appsflyerIsFirstLaunch", &BasicLog::appsflyerIsFirstLaunch);
    type.Field("appsflyerCampaignID", &BasicLog::appsflyerCampaignID);
    type.Field("appsflyerAfCid", &BasicLog::appsflyerAfCid);
    type.Field("appsflyerMediaSource", &BasicLog::appsflyerMediaSource);
    type.Field("appsflyerAdvertisingID", &BasicLog::appsflyerAdvertisingID);
    type.Field("appsflyerAfStatus", &BasicLog::appsflyerAfStatus);
    type.Field("appsflyerCostCentsUsd", &BasicLog::appsflyerCostCentsUsd);
    type.Field("appsflyerAfCostValue", &BasicLog::appsflyerAfCostValue);
    type.Field("appsflyerAfCostModel", &BasicLog::appsflyerAfCostModel);
    type.Field("appsflyerAfAD", &BasicLog::appsflyerAfAD);
    type.Field("appsflyerIsRetargeting", &BasicLog::appsflyerIsRetargeting);
    type.Field("appsflyerAdgroup", &BasicLog::appsflyerAdgroup);
    type.Field("adjustID", &BasicLog::adjustID);
    type.Field("adjustTrackerToken", &BasicLog::adjustTrackerToken);
    type.Field("adjustNetwork", &BasicLog::adjustNetwork);
    type.Field("adjustCampaign", &BasicLog::adjustCampaign);
    type.Field("adjustAdGroup", &BasicLog::adjustAdGroup);
    type.Field("adjustCreative", &BasicLog::adjustCreative);
    type.Field("adjustCostType", &BasicLog::adjustCostType);
    type.Field("adjustCostAmount", &BasicLog::adjustCostAmount);
    type.Field("adjustCostCurrency", &BasicLog::adjustCostCurrency);
}

// Runs before the members of a derived record are set, so it sees the stored facts as they were
// before that record changes any of them. A derived class that alters one of these facts has to
// correct the copy itself, as VAdLog does with adCount and VLevelLog with level.
BasicLog::BasicLog(const std::string& className) {
    using namespace VPlayerInfoRepo;
    using VessaAnalytics::AdType;
    uuid = NewGuid();
    sdkVersion = "2.3.0";
    clientCreateDate = VTime::CurrentTimeMillis();
    // The counter is kept per class name. With nothing stored, -1 + 1 gives 0 for the first
    // record, and the next gets 1. Reading and raising it inside one Compute call keeps the two
    // steps together.
    apiId = VDataPool::Instance().Compute<int>(className + "app_id",
                                               [](std::optional<int> last) { return last.value_or(-1) + 1; });

    abTestingValue = AbTestingValue();
    abTestingVariable = AbTestingVariable();
    accountId = AccountID();
    installVersion = InstallVersion();
    installDay = FirstLoginDate();
    retentionDay = DaysSinceFirstLogin();
    level = MaxPassedLevel();
    // Only interstitial and reward ads make up this sum, so 3 of one and 2 of the other give 5,
    // however many banners were shown.
    adCount = Ad::AdCountOf(AdType::Interstitial) + Ad::AdCountOf(AdType::Reward);
    advertisingId = VessaAdvertisingId::Instance().advertisingId;

    const VDeviceInfoRepo& device = VDeviceInfoRepo::Instance();
    appVersion = device.AppVersion;
    deviceId = device.DeviceId;
    gameId = device.PackageName;
    gameName = device.GameName;
    platform = device.Platform;
    deviceOs = device.DeviceOs;
    deviceName = device.DeviceName;
    deviceModel = device.DeviceModel;
    screenWidth = device.ScreenWidth;
    screenHeight = device.ScreenHeight;
    screenDpi = device.ScreenDpi;
    deviceGpu = device.DeviceGpu;
    deviceCpu = device.DeviceCpu;
    language = device.Language;
}

// Only the address of the table is kept, so it must outlive the record. Its name also selects the
// counter behind apiId.
BaseVessaLog::BaseVessaLog(const TypeInfo& type) : BasicLog(type.name), _type(&type) {}

// The JSON is written at this moment, so fields have to be final before the call. Overrides do
// their own work first and then call this one.
void BaseVessaLog::Send() {
    LogSendService::Instance().Enqueue(Wrap());
}

// The table describes the most derived class, so it needs the address where that whole object
// begins. The dynamic_cast to void finds it, while a plain `this` would be the address of the
// BaseVessaLog part.
DataWrapper BaseVessaLog::Wrap() const {
    return {JsonUtil::ToJson(*_type, dynamic_cast<const void*>(this)), *this};
}

}  // namespace Vessa
