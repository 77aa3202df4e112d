#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/prelude.h"

// The save file carries the names, the order and the numbers of everything here.

namespace Qelta::Game {

BOOST_DEFINE_ENUM_CLASS(ELevelStatusType, Lock, Unlock, Complete)

/// One level's progress.
struct LevelData {
    static void Describe(Type<LevelData>& type);

    static constexpr int MaxStar = 3;

    int ID = 0;
    ELevelStatusType LevelStatusType = ELevelStatusType::Lock;
    int Star = 0;  ///< the best result
    int CountPlay = 0;
    int CountPlayFail = 0;
    int CountPlayPass = 0;
};

/// One city of the collection book.
struct CityData {
    static void Describe(Type<CityData>& type);

    int ID = 0;
    std::vector<int> CollectedItem;
    bool IsClear = false;
    int64_t NextTimeToClaim = 0;  ///< of the chest, in ticks of the local clock; 0 until the city is clear
};

/// An item that stands in a room, in the room's own space.
struct FreeRoomItemData {
    static void Describe(Type<FreeRoomItemData>& type);

    int id = 0;
    int tab = 0;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    float scale = 1;
    int sortingOrder = 0;
    bool isFlipX = false;
};

/// Items of one kind that have been taken out of a room and kept.
struct StorageItemData {
    static void Describe(Type<StorageItemData>& type);

    int id = 0;
    int tab = 0;
    int amount = 0;
};

struct FreeRoomData {
    static void Describe(Type<FreeRoomData>& type);

    int id = 0;
    std::vector<FreeRoomItemData> items;
    std::vector<StorageItemData> storage;
};

struct FreeModeData {
    static void Describe(Type<FreeModeData>& type);

    std::vector<FreeRoomData> rooms;  ///< in the order in which they were first opened
    int64_t nextAdsTime = 0;          ///< of the offer of coins for an ad, in ticks of the local clock
};

/// What `UserData` saves. A member that an older save lacks keeps the value given here.
struct UserSaveData {
    static void Describe(Type<UserSaveData>& type);

    /// Brings every count, index and time into the range that the game can work with. An index into one of
    /// the designers' tables may still lie beyond its end, since a table can shrink.
    void Repair();

    std::string DisplayName;
    std::vector<LevelData> LevelDatas;  ///< in the order of unlocking
    std::vector<std::string> CheckPointEvents;
    double TotalPlayedTime = 0;  ///< seconds
    bool IsAppRated = false;
    int TutorialStep = 0;
    int Coin = 10;
    int RemoveTimer = 0;
    int Hint = 0;
    int BonusTime = 0;
    int Compass = 0;
    int FreezeTimer = 0;
    std::vector<int> SpecialItem;
    std::vector<CityData> Cities;
    FreeModeData Freemode;
    int LuckyWheelSpinCount = 0;
    int LuckyWheelWatchAdCount = 0;
    int64_t LastTimeSpinLuckyWheel = 0;   ///< Unix seconds; 0 is never
    int64_t LastTimeClaimDailyBonus = 0;  ///< likewise
    int ClaimedDailyBonusCount = 0;
    int64_t LastTimePlayApp = 0;    ///< Unix seconds; 0 is never
    float TotalOnlinePlayTime = 0;  ///< seconds
    int CurrentOnlineRewardUnlocking = 0;
    std::vector<int> OnlineRewardClaimed;
    std::string LastTimeWatchAdsToGetCoin;
    int LastTimePlayLevelID = -1;
    bool IsEnableDailyBonusFeature = false;
    bool IsEnableOnlineRewardFeature = false;
    int LoginCount = 0;
    int Language = 10;  ///< the number of an `Engine::Language`
};

}  // namespace Qelta::Game
