#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"
#include "framework/util/time/date_time.h"
#include "shell/config/reward_data.h"
#include "shell/player/user_save_data.h"

namespace Qelta::Game {

/// All that the game remembers of the player, but for the pet, the tutorials and the sound settings.
///
/// A level's, city's or room's record is the stored one itself, and moves when another is added: keep its
/// id, not its address.
class UserData final : public SingletonMono<UserData>, public Saveable<UserSaveData> {
public:
    using SaveData = UserSaveData;

    // Raised inside the setter, with the new value, if that differs from the old one.
    static inline Event<int> OnCoinChanged;
    static inline Event<int> OnHintChanged;
    static inline Event<int> OnCompassChanged;
    static inline Event<int> OnFreezeTimerChanged;
    static inline Event<int> OnBonusTimeChanged;
    static inline Event<int> OnRemoveTimerChanged;
    static inline Event<const std::string&> OnLastTimeWatchAdsToGetCoinChanged;
    static inline Event<bool> OnEnableDailyBonusFeatureChanged;
    static inline Event<bool> OnEnableOnlineBonusFeatureChanged;
    // Raised every time.
    static inline Event<bool> OnDailyBonusRewardStatusUpdate;
    static inline Event<int> OnCurrentOnlineRewardUnlockingChanged;
    static inline Event<> OnCityItemHadChanged;

    // The player.

    const std::string& DisplayName() const { return Data().DisplayName; }
    void SetDisplayName(std::string name) { Change(&SaveData::DisplayName, std::move(name)); }
    /// The number of an `Engine::Language`.
    int Language() const { return Data().Language; }
    void SetLanguage(int language) { Change(&SaveData::Language, language); }
    bool IsAppRated() const { return Data().IsAppRated; }
    void SetIsAppRated(bool isRated) { Change(&SaveData::IsAppRated, isRated); }
    int TutorialStep() const { return Data().TutorialStep; }
    void SetTutorialStep(int step) { EditData().TutorialStep = step; }
    int LoginCount() const { return Data().LoginCount; }
    void SetLoginCount(int count) { EditData().LoginCount = count; }

    /// Whether that one-time analytics event has been sent.
    bool HaveCheckPointEvent(std::string_view eventName) const;
    void AddCheckPointEvent(std::string_view eventName);

    // Coins and boosters.

    int Coin() const { return Data().Coin; }
    void SetCoin(int count) { SetCount(&SaveData::Coin, count, OnCoinChanged); }
    int Hint() const { return Data().Hint; }
    void SetHint(int count) { SetCount(&SaveData::Hint, count, OnHintChanged); }
    int Compass() const { return Data().Compass; }
    void SetCompass(int count) { SetCount(&SaveData::Compass, count, OnCompassChanged); }
    int FreezeTimer() const { return Data().FreezeTimer; }
    void SetFreezeTimer(int count) { SetCount(&SaveData::FreezeTimer, count, OnFreezeTimerChanged); }
    int BonusTime() const { return Data().BonusTime; }
    void SetBonusTime(int count) { SetCount(&SaveData::BonusTime, count, OnBonusTimeChanged); }
    int RemoveTimer() const { return Data().RemoveTimer; }
    /// A negative count is ignored.
    void SetRemoveTimer(int count);

    // Levels.

    /// -1 for a new player.
    int LastTimePlayLevelID() const { return Data().LastTimePlayLevelID; }
    void SetLastTimePlayLevelID(int id) { Change(&SaveData::LastTimePlayLevelID, id); }
    /// Null for a level that has never been unlocked.
    const LevelData* GetLevelData(int id) const;
    void UnlockLevelDataIfNeed(int id);
    void IncreaseCountPlay(int levelID);
    void IncreaseCountPlayFail(const LevelData& levelData);
    /// Counts a win, and keeps the best result.
    void CompleteLevelData(int id, int star);
    std::vector<LevelData> GetCompletedLevels() const;
    int GetCompletedLevelsCount() const;
    /// Of the seasonal levels only Halloween's count, and only in their season.
    bool IsAllLevelCompleted() const;
    /// The stars of the main run of levels.
    int BattlePassStar() const;
    /// Seconds inside levels.
    double TotalPlayedTime() const { return Data().TotalPlayedTime; }
    void IncreaseTotalPlayedTime(double playedTime) { EditData().TotalPlayedTime += playedTime; }

    // Rewards. A time is kept to the second, and comes back in UTC; "never" is the minimum date.

    /// The two features are also open while the remote configuration locks nothing. A change is saved at
    /// once.
    bool IsEnableDailyBonusFeature() const;
    void SetIsEnableDailyBonusFeature(bool isEnabled);
    bool IsEnableOnlineRewardFeature() const;
    void SetIsEnableOnlineRewardFeature(bool isEnabled);

    /// Only tells the listeners; nothing is stored.
    void SetHasNewDailyBonus(bool isWaiting) { OnDailyBonusRewardStatusUpdate.Raise(isWaiting); }
    DateTime LastTimeClaimDailyBonus() const { return TimeOf(Data().LastTimeClaimDailyBonus); }
    void SetLastTimeClaimDailyBonus(DateTime time) { EditData().LastTimeClaimDailyBonus = SecondsOf(time); }
    int ClaimedDailyBonusCount() const { return Data().ClaimedDailyBonusCount; }
    void SetClaimedDailyBonusCount(int count) { EditData().ClaimedDailyBonusCount = count; }

    DateTime LastTimeSpinLuckyWheel() const { return TimeOf(Data().LastTimeSpinLuckyWheel); }
    void SetLastTimeSpinLuckyWheel(DateTime time) { EditData().LastTimeSpinLuckyWheel = SecondsOf(time); }
    int LuckyWheelSpinCount() const { return Data().LuckyWheelSpinCount; }
    void SetLuckyWheelSpinCount(int count) { EditData().LuckyWheelSpinCount = count; }
    int LuckyWheelWatchAdCount() const { return Data().LuckyWheelWatchAdCount; }
    void SetLuckyWheelWatchAdCount(int count) { EditData().LuckyWheelWatchAdCount = count; }

    DateTime LastTimePlayApp() const { return TimeOf(Data().LastTimePlayApp); }
    void SetLastTimePlayApp(DateTime time) { EditData().LastTimePlayApp = SecondsOf(time); }
    float TotalOnlinePlayTime() const { return Data().TotalOnlinePlayTime; }
    void SetTotalOnlinePlayTime(float seconds) { EditData().TotalOnlinePlayTime = seconds; }
    int CurrentOnlineRewardUnlocking() const { return Data().CurrentOnlineRewardUnlocking; }
    void SetCurrentOnlineRewardUnlocking(int index);
    const std::vector<int>& OnlineRewardClaimed() const { return Data().OnlineRewardClaimed; }
    void AddOnlineRewardClaimed(int rewardId) { EditData().OnlineRewardClaimed.push_back(rewardId); }
    void ClearOnlineRewardClaimed() { EditData().OnlineRewardClaimed.clear(); }

    const std::string& LastTimeWatchAdsToGetCoin() const { return Data().LastTimeWatchAdsToGetCoin; }
    void SetLastTimeWatchAdsToGetCoin(const std::string& text);

    // The city book.

    const std::vector<int>& CollectedSpecialItem() const { return Data().SpecialItem; }
    /// False if the player has it already.
    bool ClaimSpecialItem(int itemID);
    const std::vector<CityData>& Cities() const { return Data().Cities; }
    /// Begins an empty record if the city has none.
    const CityData& GetCityData(int cityID);
    /// Places a piece. A city's first record also takes all its other pieces that the player has found.
    const CityData& UpdateCityData(int cityID, int itemID);
    /// Whether the chest was ready, and what it held. The caller credits that.
    std::pair<bool, RewardData> OpenChest(int cityID);

    // The free mode.

    /// Begins an empty record if the room has none.
    const FreeRoomData& GetFreeRoomData(int roomID);
    void SaveFreeRoomData(int roomID, std::vector<FreeRoomItemData> items,
                          std::vector<StorageItemData> storage);
    /// In ticks of the local clock.
    int64_t GetFreeModeAdsTime() const { return Data().Freemode.nextAdsTime; }
    int64_t WatchFreeModeAds(int64_t nextAdsTime) { return EditData().Freemode.nextAdsTime = nextAdsTime; }

    // Saving.

    std::string SaveKey() const override { return "UserData"; }
    void SetData(const std::string& data) override;
    SaveData GetDefaultData() const override;
    std::string ExportData() const;
    /// Throws, and changes nothing, if the text is no record.
    void ImportData(const std::string& data);

private:
    static DateTime TimeOf(int64_t unixSeconds);
    static int64_t SecondsOf(DateTime time);

    void SetCount(int SaveData::* member, int count, const Event<int>& onChanged);
    void SetFeature(bool SaveData::* member, bool isEnabled, const Event<bool>& onChanged);
    /// The level's record, begun if there is none, and marked as changed.
    LevelData& EditLevel(int id);
};

}  // namespace Qelta::Game
