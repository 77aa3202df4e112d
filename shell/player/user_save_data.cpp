/*
 * Lists the stored fields of the player's record for the type system, and brings loaded values
 * into the ranges that the game counts on. The descriptions nest: the player's record holds
 * levels, cities and the free mode, which holds rooms with their items and storage.
 * `UserData::SetData` calls the repair right after reading a text, so it has to cope with whatever
 * numbers the text held. It corrects them in place and reports nothing.
 */
#include "shell/player/user_save_data.h"

#include <algorithm>

#include "engine/text/localisation.h"
#include "framework/util/time/date_time.h"

namespace Qelta::Game {
namespace {

// Two such counts still fit a 32-bit int: their sum of 2,000,000,000 is below 2,147,483,647.
constexpr int LargestCount = 1'000'000'000;  // leaves room to add to
constexpr int LastTutorialStep = 4;
// The last whole second that a date can hold. The division rounds down, so turning it back into
// ticks can't pass `MaxTicks`.
constexpr int64_t LastUnixSecond = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;

/// Keeps each value between 0 and `most`.
template <class... Values>
void Limit(auto most, Values&... values) {
    ((values = std::clamp<Values>(values, 0, most)), ...);
}

}  // namespace

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("ID", &LevelData::ID);
    type.Field("LevelStatusType", &LevelData::LevelStatusType);
    type.Field("Star", &LevelData::Star);
    type.Field("CountPlay", &LevelData::CountPlay);
    type.Field("CountPlayFail", &LevelData::CountPlayFail);
    type.Field("CountPlayPass", &LevelData::CountPlayPass);
}

void CityData::Describe(Type<CityData>& type) {
    type.Field("ID", &CityData::ID);
    type.Field("CollectedItem", &CityData::CollectedItem);
    // This is stored and not worked out from the pieces, so a cleared city keeps its chest even if
    // its configuration later asks for more.
    type.Field("IsClear", &CityData::IsClear);
    // In ticks of the local clock, unlike the reward times of the player's record, which are Unix
    // seconds.
    type.Field("NextTimeToClaim", &CityData::NextTimeToClaim);
}

void FreeRoomItemData::Describe(Type<FreeRoomItemData>& type) {
    type.Field("id", &FreeRoomItemData::id);
    type.Field("tab", &FreeRoomItemData::tab);
    type.Field("positionX", &FreeRoomItemData::positionX);
    type.Field("positionY", &FreeRoomItemData::positionY);
    type.Field("positionZ", &FreeRoomItemData::positionZ);
    type.Field("scale", &FreeRoomItemData::scale);
    type.Field("sortingOrder", &FreeRoomItemData::sortingOrder);
    type.Field("isFlipX", &FreeRoomItemData::isFlipX);
}

void StorageItemData::Describe(Type<StorageItemData>& type) {
    type.Field("id", &StorageItemData::id);
    type.Field("tab", &StorageItemData::tab);
    type.Field("amount", &StorageItemData::amount);
}

void FreeRoomData::Describe(Type<FreeRoomData>& type) {
    type.Field("id", &FreeRoomData::id);
    // Placed items have a position and a scale of their own, while a storage entry has just an
    // amount.
    type.Field("items", &FreeRoomData::items);
    type.Field("storage", &FreeRoomData::storage);
}

void FreeModeData::Describe(Type<FreeModeData>& type) {
    type.Field("rooms", &FreeModeData::rooms);
    type.Field("nextAdsTime", &FreeModeData::nextAdsTime);
}

void UserSaveData::Describe(Type<UserSaveData>& type) {
    type.Field("DisplayName", &UserSaveData::DisplayName);
    type.Field("LevelDatas", &UserSaveData::LevelDatas);
    type.Field("CheckPointEvents", &UserSaveData::CheckPointEvents);
    type.Field("TotalPlayedTime", &UserSaveData::TotalPlayedTime);
    type.Field("IsAppRated", &UserSaveData::IsAppRated);
    type.Field("TutorialStep", &UserSaveData::TutorialStep);
    type.Field("Coin", &UserSaveData::Coin);
    type.Field("RemoveTimer", &UserSaveData::RemoveTimer);
    type.Field("Hint", &UserSaveData::Hint);
    type.Field("BonusTime", &UserSaveData::BonusTime);
    type.Field("Compass", &UserSaveData::Compass);
    type.Field("FreezeTimer", &UserSaveData::FreezeTimer);
    type.Field("SpecialItem", &UserSaveData::SpecialItem);
    type.Field("Cities", &UserSaveData::Cities);
    type.Field("Freemode", &UserSaveData::Freemode);
    type.Field("LuckyWheelSpinCount", &UserSaveData::LuckyWheelSpinCount);
    type.Field("LuckyWheelWatchAdCount", &UserSaveData::LuckyWheelWatchAdCount);
    // This time, the one of the daily bonus and `LastTimePlayApp` are Unix seconds, with 0 for
    // "never".
    type.Field("LastTimeSpinLuckyWheel", &UserSaveData::LastTimeSpinLuckyWheel);
    type.Field("LastTimeClaimDailyBonus", &UserSaveData::LastTimeClaimDailyBonus);
    type.Field("ClaimedDailyBonusCount", &UserSaveData::ClaimedDailyBonusCount);
    type.Field("LastTimePlayApp", &UserSaveData::LastTimePlayApp);
    type.Field("TotalOnlinePlayTime", &UserSaveData::TotalOnlinePlayTime);
    type.Field("CurrentOnlineRewardUnlocking", &UserSaveData::CurrentOnlineRewardUnlocking);
    type.Field("OnlineRewardClaimed", &UserSaveData::OnlineRewardClaimed);
    type.Field("LastTimeWatchAdsToGetCoin", &UserSaveData::LastTimeWatchAdsToGetCoin);
    // `Repair` leaves this one alone, as -1 is a proper value here: the player hasn't played yet.
    type.Field("LastTimePlayLevelID", &UserSaveData::LastTimePlayLevelID);
    type.Field("IsEnableDailyBonusFeature", &UserSaveData::IsEnableDailyBonusFeature);
    type.Field("IsEnableOnlineRewardFeature", &UserSaveData::IsEnableOnlineRewardFeature);
    type.Field("LoginCount", &UserSaveData::LoginCount);
    type.Field("Language", &UserSaveData::Language);
}

// Running this twice gives the same record as running it once, so a record that is already in
// range comes through unchanged.
void UserSaveData::Repair() {
    // The bounds are converted to the type of each value, so whole counts and fractional seconds
    // can share the call. A count of -5 coins becomes 0.
    Limit(LargestCount, Coin, RemoveTimer, Hint, BonusTime, Compass, FreezeTimer, LuckyWheelSpinCount,
          LuckyWheelWatchAdCount, ClaimedDailyBonusCount, CurrentOnlineRewardUnlocking, LoginCount,
          TotalPlayedTime, TotalOnlinePlayTime);
    Limit(LastTutorialStep, TutorialStep);
    // A later second would give a date beyond what `DateTime` can hold. A negative one becomes 0,
    // and so "never".
    Limit(LastUnixSecond, LastTimeSpinLuckyWheel, LastTimeClaimDailyBonus, LastTimePlayApp);
    // Negative entries are dropped and not clamped, since -1 raised to 0 would mark the reward
    // with index 0 as claimed.
    std::erase_if(OnlineRewardClaimed, [](int index) { return index < 0; });
    // A number without a language name falls back to the default of a fresh record; clamping it
    // would pick some unrelated language.
    if (NameOf(static_cast<Engine::Language>(Language)).empty()) Language = UserSaveData().Language;

    for (LevelData& level : LevelDatas) {
        // A number above Complete counts as won, and one below Lock as locked. This needs Lock to
        // be the lowest status and Complete the highest.
        level.LevelStatusType =
            std::clamp(level.LevelStatusType, ELevelStatusType::Lock, ELevelStatusType::Complete);
        // `CompleteLevelData` caps just the new result, so a stored value above the maximum would
        // otherwise stay and swell `BattlePassStar`.
        Limit(LevelData::MaxStar, level.Star);
        Limit(LargestCount, level.CountPlay, level.CountPlayFail, level.CountPlayPass);
    }
    // These times are in ticks, so their limit is `MaxTicks` and not `LastUnixSecond`.
    for (CityData& city : Cities) Limit(DateTime::MaxTicks, city.NextTimeToClaim);
    Limit(DateTime::MaxTicks, Freemode.nextAdsTime);
    for (FreeRoomData& room : Freemode.rooms) {
        // Of a room only the stored amounts are limited; ids, positions and scales stay as they
        // were read.
        for (StorageItemData& stored : room.storage) Limit(LargestCount, stored.amount);
    }
}

}  // namespace Qelta::Game
