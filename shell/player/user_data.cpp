/*
 * Gives the game typed access to the player's saved record, and tells listeners when parts of it
 * change. Reads go through `Data()`, writes through `EditData()` or `Change()`, and loaded text is
 * repaired before it is used. Levels, cities and rooms lie in vectors that are searched by id, and
 * most edits find their record there or begin one. The level catalogue decides which levels count
 * towards completion, and the city configuration decides when a city is cleared and what its chest
 * holds.
 */
#include "shell/player/user_data.h"

#include <algorithm>

#include "framework/save/save_manager.h"
#include "framework/util/time/time_utils.h"
#include "services/config/game_config.h"
#include "shell/config/config_manager.h"
#include "shell/config/level_manager.h"

namespace Qelta::Game {
namespace {

constexpr int SmallestPlayerNumber = 1000;
constexpr int LargestPlayerNumber = 9'999'999;

bool Contains(const auto& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class R>
const R* FindRecord(const std::vector<R>& records, int R::* key, int id) {
    const auto found = std::ranges::find(records, id, key);
    return found == records.end() ? nullptr : &*found;
}

// A new record has the defaults of its type, but for the id. Adding it may move the whole vector,
// so references from earlier calls must not be used after this one.
template <class R>
R& FindOrAddRecord(std::vector<R>& records, int R::* key, int id) {
    if (const auto found = std::ranges::find(records, id, key); found != records.end()) return *found;
    R& added = records.emplace_back();
    added.*key = id;
    return added;
}

bool IsComplete(const LevelData& level) {
    return level.LevelStatusType == ELevelStatusType::Complete;
}

bool AreFeaturesLocked() {
    return GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_LOCK_FEATURE);
}

const CityConfigData::CityConfig* ConfigOfCity(int cityID) {
    return ConfigManager::I().GetCityConfigData().FindCity(cityID);
}

// Chest times are both set and checked by this clock. Using UTC on one side only would shift them
// by the time zone.
int64_t LocalTicks() {
    return TimeUtils::GetCurrentTime(false).Ticks();
}

int64_t NextChestTime(const CityConfigData::CityConfig& city) {
    // The duration is in seconds: 3600 puts the chest one hour ahead.
    return LocalTicks() + city.RewardConfig.Duration * TimeSpan::TicksPerSecond;
}

}  // namespace

bool UserData::HaveCheckPointEvent(std::string_view eventName) const {
    return Contains(Data().CheckPointEvents, eventName);
}

void UserData::AddCheckPointEvent(std::string_view eventName) {
    if (!HaveCheckPointEvent(eventName)) EditData().CheckPointEvents.emplace_back(eventName);
}

void UserData::SetCount(int SaveData::* member, int count, const Event<int>& onChanged) {
    if (Change(member, count)) onChanged.Raise(count);
}

void UserData::SetRemoveTimer(int count) {
    if (count >= 0) SetCount(&SaveData::RemoveTimer, count, OnRemoveTimerChanged);
}

const LevelData* UserData::GetLevelData(int id) const {
    return FindRecord(Data().LevelDatas, &LevelData::ID, id);
}

LevelData& UserData::EditLevel(int id) {
    return FindOrAddRecord(EditData().LevelDatas, &LevelData::ID, id);
}

void UserData::UnlockLevelDataIfNeed(int id) {
    const LevelData* level = GetLevelData(id);
    // The status is looked at before the edit, so that a won level isn't set back to Unlock and an
    // open one isn't edited for nothing.
    if (!level || level->LevelStatusType == ELevelStatusType::Lock)
        EditLevel(id).LevelStatusType = ELevelStatusType::Unlock;
}

void UserData::IncreaseCountPlay(int levelID) {
    // The check keeps a level without a record from getting one here, as `EditLevel` would begin
    // it.
    if (GetLevelData(levelID)) ++EditLevel(levelID).CountPlay;
}

void UserData::IncreaseCountPlayFail(const LevelData& levelData) {
    // Only the ID of the argument is used. The count goes up in the stored record, so the caller's
    // may be a copy, which then keeps its old count.
    ++EditLevel(levelData.ID).CountPlayFail;
}

void UserData::CompleteLevelData(int id, int star) {
    LevelData& level = EditLevel(id);
    level.LevelStatusType = ELevelStatusType::Complete;
    ++level.CountPlayPass;
    // The new result is capped first and then compared, so a poorer replay takes nothing away: 2
    // stars stay 2 after a win with 1.
    level.Star = std::max(level.Star, std::min(star, LevelData::MaxStar));
}

std::vector<LevelData> UserData::GetCompletedLevels() const {
    std::vector<LevelData> completed;
    std::ranges::copy_if(Data().LevelDatas, std::back_inserter(completed), IsComplete);
    return completed;
}

int UserData::GetCompletedLevelsCount() const {
    return static_cast<int>(std::ranges::count_if(Data().LevelDatas, IsComplete));
}

bool UserData::IsAllLevelCompleted() const {
    // A level that doesn't count passes at once, while one that counts and has no record is unwon.
    // An empty catalogue gives true.
    return std::ranges::all_of(LevelManager::I().Configs(), [this](const Asset<LevelDataConfig>& config) {
        const bool counts = config->GameEvent == EGameEvent::None ||
                            (config->GameEvent == EGameEvent::Halloween && GameEventInfo::IsHalloween());
        const LevelData* level = GetLevelData(config->ID);
        return !counts || (level && IsComplete(*level));
    });
}

int UserData::BattlePassStar() const {
    int stars = 0;
    for (const auto& config : LevelManager::I().ConfigDic().at(EGameEvent::None)) {
        // A level without a record adds nothing: 3 stars, 2 stars and no record make 5.
        if (const LevelData* level = GetLevelData(config->ID)) stars += level->Star;
    }
    return stars;
}

bool UserData::IsEnableDailyBonusFeature() const {
    // While nothing is locked this is true whatever the stored flag says, so setting the flag to
    // false doesn't close the feature then.
    return Data().IsEnableDailyBonusFeature || !AreFeaturesLocked();
}

void UserData::SetIsEnableDailyBonusFeature(bool isEnabled) {
    SetFeature(&SaveData::IsEnableDailyBonusFeature, isEnabled, OnEnableDailyBonusFeatureChanged);
}

bool UserData::IsEnableOnlineRewardFeature() const {
    return Data().IsEnableOnlineRewardFeature || !AreFeaturesLocked();
}

void UserData::SetIsEnableOnlineRewardFeature(bool isEnabled) {
    SetFeature(&SaveData::IsEnableOnlineRewardFeature, isEnabled, OnEnableOnlineBonusFeatureChanged);
}

void UserData::SetFeature(bool SaveData::* member, bool isEnabled, const Event<bool>& onChanged) {
    if (!Change(member, isEnabled)) return;
    // Listeners hear of the change before the save, so what they change in the record is saved
    // with it.
    onChanged.Raise(isEnabled);
    SaveManager::I().Save();
}

DateTime UserData::TimeOf(int64_t unixSeconds) {
    // Zero stands for "never", and must not come back as the first second of 1970.
    return unixSeconds == 0 ? DateTime() : TimeUtils::FromEpochTime(unixSeconds);
}

int64_t UserData::SecondsOf(DateTime time) {
    // The minimum date lies before 1970 and would give a negative number. It becomes 0 instead,
    // which `TimeOf` turns back into the minimum date.
    return std::max<int64_t>(0, TimeUtils::ToEpochTime(time.ToUniversalTime()));
}

void UserData::SetCurrentOnlineRewardUnlocking(int index) {
    EditData().CurrentOnlineRewardUnlocking = index;
    OnCurrentOnlineRewardUnlockingChanged.Raise(index);
}

void UserData::SetLastTimeWatchAdsToGetCoin(const std::string& text) {
    if (Change(&SaveData::LastTimeWatchAdsToGetCoin, text)) OnLastTimeWatchAdsToGetCoinChanged.Raise(text);
}

bool UserData::ClaimSpecialItem(int itemID) {
    if (Contains(Data().SpecialItem, itemID)) return false;
    EditData().SpecialItem.push_back(itemID);
    return true;
}

const CityData& UserData::GetCityData(int cityID) {
    const CityData* city = FindRecord(Cities(), &CityData::ID, cityID);
    // The plain search comes first, so that reading a known city doesn't mark the record as
    // changed.
    return city ? *city : FindOrAddRecord(EditData().Cities, &CityData::ID, cityID);
}

const CityData& UserData::UpdateCityData(int cityID, int itemID) {
    const auto* config = ConfigOfCity(cityID);
    // This has to be asked before the next line adds the record, after which no city would look
    // new.
    const bool isNew = !FindRecord(Cities(), &CityData::ID, cityID);
    CityData& city = FindOrAddRecord(EditData().Cities, &CityData::ID, cityID);
    if (isNew && config) {
        // For a new city `itemID` isn't added by itself, but comes in as one of the found pieces,
        // so `ClaimSpecialItem` has to come first. If the city needs 1, 2 and 3 and the player has
        // found 2 and 7, it begins with 2.
        std::ranges::copy_if(config->RequirePiece, std::back_inserter(city.CollectedItem),
                             [this](int piece) { return Contains(Data().SpecialItem, piece); });
    } else if (!Contains(city.CollectedItem, itemID)) {
        city.CollectedItem.push_back(itemID);
    }
    // Pieces are counted here, not compared with the required ones. The test of `IsClear` lets
    // this happen once, so a later piece doesn't put off the chest.
    if (config && !city.IsClear && city.CollectedItem.size() >= config->RequirePiece.size()) {
        city.IsClear = true;
        city.NextTimeToClaim = NextChestTime(*config);
    }
    OnCityItemHadChanged.Raise();
    return GetCityData(cityID);  // a listener may have added another city, which moves this one
}

std::pair<bool, RewardData> UserData::OpenChest(int cityID) {
    const CityData* city = FindRecord(Cities(), &CityData::ID, cityID);
    const auto* config = ConfigOfCity(cityID);
    if (!city || !config || !city->IsClear || LocalTicks() < city->NextTimeToClaim) return {false, {}};
    // The next wait runs from the opening, not from the moment the chest was ready, so missed
    // chests don't pile up. With a duration of one hour, a chest ready at 10:00 and opened at
    // 13:00 is ready again at 14:00.
    FindOrAddRecord(EditData().Cities, &CityData::ID, cityID).NextTimeToClaim = NextChestTime(*config);
    return {true, config->RewardConfig.RewardData};
}

const FreeRoomData& UserData::GetFreeRoomData(int roomID) {
    const FreeRoomData* room = FindRecord(Data().Freemode.rooms, &FreeRoomData::id, roomID);
    return room ? *room : FindOrAddRecord(EditData().Freemode.rooms, &FreeRoomData::id, roomID);
}

void UserData::SaveFreeRoomData(int roomID, std::vector<FreeRoomItemData> items,
                                std::vector<StorageItemData> storage) {
    FreeRoomData& room = FindOrAddRecord(EditData().Freemode.rooms, &FreeRoomData::id, roomID);
    // Both lists replace the stored ones as a whole, so the caller has to pass the complete room
    // and not just what changed.
    room.items = std::move(items);
    room.storage = std::move(storage);
}

void UserData::SetData(const std::string& data) {
    // `Repair` needs `EditData()`, which marks the record as changed. The former mark is put back
    // at the end, so that loading alone doesn't call for a save.
    const bool wasChanged = DataChanged();
    Saveable::SetData(data);
    EditData().Repair();
    SetDataChanged(wasChanged);
}

UserSaveData UserData::GetDefaultData() const {
    // A new player gets a random name and a few boosters; the other fields keep the defaults of
    // the type.
    SaveData data;
    data.DisplayName = fmt::format("Player_{0}", Random().Int(SmallestPlayerNumber, LargestPlayerNumber + 1));
    data.Hint = 5;
    data.Compass = 5;
    data.FreezeTimer = 2;
    return data;
}

std::string UserData::ExportData() const {
    return ToJsonText(Data());
}

void UserData::ImportData(const std::string& data) {
    SetData(data);
    // `SetData` has put back the former mark, so an import must set it itself to count as a
    // change. If the text is rejected with an exception, this line isn't reached.
    SetDataChanged(true);
}

}  // namespace Qelta::Game
