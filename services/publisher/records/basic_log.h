#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
struct TypeInfo;
template <class T>
class Type;
}  // namespace Engine

namespace Vessa {

struct DataWrapper;

/// The facts of the player and the device that every record carries, as they are when it is made.
struct BasicLog {
    static void Describe(Engine::Type<BasicLog>& type);

    std::string uuid;
    std::string appVersion;
    std::string abTestingValue;
    std::optional<std::string> abTestingVariable;
    std::string accountId;
    std::string installVersion;
    std::string installDay;
    int retentionDay = 0;
    std::string deviceId;
    std::string gameId;
    std::string gameName;
    std::string platform;
    int level = 0;
    std::string sdkVersion;
    int64_t clientCreateDate = 0;  ///< Unix milliseconds
    int adCount = 0;
    int apiId = 0;  ///< counts the records of one class, from 0
    std::string advertisingId;
    std::optional<std::string> idFv;
    std::string deviceOs, deviceName, deviceModel;
    int screenWidth = 0, screenHeight = 0;
    float screenDpi = 0;
    std::string deviceGpu, deviceCpu, language;

    // The collector has columns for attribution, which this game leaves empty.
    std::optional<std::string> appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency,
        appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus,
        appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD, appsflyerAdgroup,
        adjustID, adjustTrackerToken, adjustNetwork, adjustCampaign, adjustAdGroup, adjustCreative,
        adjustCostType, adjustCostAmount, adjustCostCurrency;
    bool appsflyerIsFirstLaunch = false, appsflyerIsRetargeting = false;

protected:
    explicit BasicLog(const std::string& className);
};

class IFlexLog {
public:
    virtual ~IFlexLog() = default;

    virtual int64_t CreatedTime() const = 0;
    virtual std::string Event() const = 0;
};

/// A record for the publisher's collector. In its `Describe`, "$" marks a sort key and "$$" a distribution
/// key.
class BaseVessaLog : public BasicLog, public IFlexLog {
public:
    int64_t CreatedTime() const final { return clientCreateDate; }

    /// Queues the record for the next batch.
    virtual void Send();
    DataWrapper Wrap() const;

protected:
    /// `type` is the table of the most derived class.
    explicit BaseVessaLog(const Engine::TypeInfo& type);

private:
    const Engine::TypeInfo* _type;
};

}  // namespace Vessa
