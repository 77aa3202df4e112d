/*
 * Answers questions about the player by reading and changing entries of the data pool under fixed
 * keys. Some reads also write: the first login, the install version and the session id are settled
 * by whoever asks first. The session id is also held in memory, so it stays the same for the rest
 * of the run. Calls belong on the main thread, since they ask for the pool's instance.
 */
#include "services/publisher/facts/v_player_info_repo.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "services/publisher/config/vessa_config.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/facts/v_device_info_repo.h"

namespace Vessa::VPlayerInfoRepo {
namespace {

using Engine::Json;
using Engine::Service;
using VessaAnalytics::AdType;

// These keys name entries in the saved file; changing one makes the value stored under it
// unreachable.
constexpr const char* AccountKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr const char* SessionKey = "Session_Count";
constexpr const char* AdLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr const char* PropertiesKey = "Analytic_SDK_Data_Self_Define_Properties";

struct ThisSession {
    std::optional<int> id;
};

VDataPool& Pool() {
    return VDataPool::Instance();
}

// `AdType::Reward` gives "Analytic_SDK_Data_Reward_Ad_Count".
std::string AdCountKey(AdType type) {
    return fmt::format("Analytic_SDK_Data_{}_Ad_Count", boost::describe::enum_to_string(type, ""));
}

// Reads, edits and stores the object within one `Compute`, so no other change to the entry can
// come between. With nothing stored, the edit starts from an empty object.
void EditProperties(Engine::FunctionRef<void(Json&)> edit) {
    Pool().Compute<Json>(PropertiesKey, [&](const std::optional<Json>& stored) {
        Json properties = stored ? *stored : Json::object();
        edit(properties);
        return properties;
    });
}

}  // namespace

// The device id is a fallback that isn't stored, so the account entry stays missing until
// `SetAccountID`.
std::string AccountID() {
    return Pool().GetOrDefault(AccountKey, VDeviceInfoRepo::Instance().DeviceId);
}

void SetAccountID(const std::string& id) {
    Pool().Save(AccountKey, id);
}

// The results are dropped: each call stores the present under its own key if that key is missing.
void NoteFirstLogIn() {
    FirstLogInDateTime();
    FirstLogInMillis();
}

VDateTime FirstLogInDateTime() {
    return Pool().GetOrSet("FIRST_DATE", VTime::Now());
}

int64_t FirstLogInMillis() {
    return Pool().GetOrSet("CREATE_DATE", VTime::CurrentTimeMillis());
}

std::string FirstLoginDate() {
    return VTime::DateToString(FirstLogInDateTime());
}

// Counts dates, not spans of 24 hours: a first login at 23:59 gives 1 two minutes later.
int DaysSinceFirstLogin() {
    return VTime::Now().LocalDay() - FirstLogInDateTime().LocalDay();
}

int MaxPassedLevel() {
    return Pool().GetOrDefault(MaxLevelKey, 0);
}

void SetMaxPassedLevel(int level) {
    // With 7 stored, level 5 leaves 7 and level 9 stores 9. With nothing stored, level 0 returns
    // the empty `old`, so the key stays missing.
    Pool().Compute<int>(MaxLevelKey,
                        [&](std::optional<int> old) { return level > old.value_or(0) ? level : old; });
}

int SessionId() {
    std::optional<int>& id = Service<ThisSession>().id;
    // Adds to the stored count once a run: a stored 4 becomes 5, and later calls return 5 from
    // memory.
    if (!id) id = Pool().Add(SessionKey, 1);
    return *id;
}

// Sets both copies, so this run reports `id` and the next one counts on from it.
void SetSessionId(int id) {
    Service<ThisSession>().id = id;
    Pool().Save(SessionKey, id);
}

// Keeps the version at the first call; after an app update it still gives the old one.
std::string InstallVersion() {
    return Pool().GetOrSet("Analytic_SDK_Data_Install_Version", VDeviceInfoRepo::Instance().AppVersion);
}

std::optional<std::string> AbTestingVariable() {
    return VessaConfig::RunningAbTesting();
}

std::string AbTestingValue() {
    return VessaConfig::AbTestingString();
}

int Ad::AdCountOf(AdType type) {
    return Pool().GetOrDefault(AdCountKey(type), 0);
}

void Ad::SetAdCountOf(AdType type, int count) {
    Pool().Save(AdCountKey(type), count);
}

int Ad::IncrementAdCount(AdType type) {
    return Pool().Add(AdCountKey(type), 1);
}

std::optional<double> Ad::AdLtv() {
    return Pool().Find<double>(AdLtvKey);
}

void Ad::SetAdLtv(std::optional<double> value) {
    Pool().Save(AdLtvKey, value);
}

Json SelfDefine::Properties() {
    return Pool().GetOrDefault(PropertiesKey, Json::object());
}

void SelfDefine::AddProperty(const std::string& key, const Json& value) {
    EditProperties([&](Json& stored) { stored[key] = value; });
}

void SelfDefine::AddProperties(const Json& properties) {
    // A member with the same key is replaced whole, even if both values are objects; the others
    // stay.
    EditProperties([&](Json& stored) { stored.update(properties); });
}

void SelfDefine::RemoveProperty(const std::string& key) {
    RemoveProperties({key});
}

void SelfDefine::RemoveProperties(const std::vector<std::string>& keys) {
    EditProperties([&](Json& stored) {
        // Erasing a key that isn't there does nothing.
        for (const std::string& key : keys) stored.erase(key);
    });
}

void SelfDefine::Clear() {
    Pool().Delete(PropertiesKey);
}

}  // namespace Vessa::VPlayerInfoRepo
