/*
 * Checks the player's record from its saved form to its rules: what a new one exports, how stored
 * values are limited on loading, which changes are announced and marked, and how levels, features,
 * times and city chests are kept. The fixture registers and loads the record in its constructor,
 * so its tests start with a new player's values. A test that replaces the world has to load again,
 * and the last test does so in a launched game.
 */
#include "shell/player/user_data.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "framework/save/save_manager.h"
#include "framework/util/time/time_utils.h"
#include "services/config/game_config.h"
#include "tests/support/game_test.h"
#include "tests/support/remote_values.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;

UserData& Player() {
    return UserData::I();
}

void LoadPlayer() {
    SaveManager::I().RegisterSaveData(Player());
    SaveManager::I().Load();
}

class UserDataTest : public Testing::WorldTest {
protected:
    UserDataTest() { LoadPlayer(); }

    /// City 1 needs pieces 10 and 11, and fills its chest in a minute.
    void AddCity() {
        Spawn(R"({"ConfigManager": {"_cityConfigData": {"_cities": [{"ID": 1, "RequirePiece": [10, 11],
                  "RewardConfig": {"RewardData": {"CoinAmount": 25}, "Duration": 60}}]}}})");
    }
};

TEST_F(UserDataTest, ANewPlayersRecordHasTheFormOfTheSaveFile) {
    // The default name ends in varying digits, so it is checked by pattern and then replaced, or
    // the exact comparison below couldn't hold.
    EXPECT_THAT(Player().DisplayName(), testing::MatchesRegex("Player_[0-9]{4,7}"));
    Player().SetDisplayName("P");
    Player().CompleteLevelData(4, 2);
    // Asking for a city's data is enough to create its record, which is why the export has a city
    // without pieces.
    Player().GetCityData(1);
    Player().SaveFreeRoomData(2, {{.id = 5, .positionY = 1.5f, .isFlipX = true}}, {{.id = 6, .amount = 3}});

    // Parsing both sides makes this a comparison of values: spacing doesn't matter, and a 0 equals
    // a 0.0.
    EXPECT_EQ(Json::parse(Player().ExportData()), Json::parse(R"({"DisplayName": "P",
        "LevelDatas": [{"ID": 4, "LevelStatusType": 2, "Star": 2, "CountPlay": 0, "CountPlayFail": 0,
                        "CountPlayPass": 1}],
        "CheckPointEvents": [], "TotalPlayedTime": 0, "IsAppRated": false, "TutorialStep": 0, "Coin": 10,
        "RemoveTimer": 0, "Hint": 5, "BonusTime": 0, "Compass": 5, "FreezeTimer": 2, "SpecialItem": [],
        "Cities": [{"ID": 1, "CollectedItem": [], "IsClear": false, "NextTimeToClaim": 0}],
        "Freemode": {"rooms": [{"id": 2,
            "items": [{"id": 5, "tab": 0, "positionX": 0, "positionY": 1.5, "positionZ": 0, "scale": 1,
                       "sortingOrder": 0, "isFlipX": true}],
            "storage": [{"id": 6, "tab": 0, "amount": 3}]}], "nextAdsTime": 0},
        "LuckyWheelSpinCount": 0, "LuckyWheelWatchAdCount": 0, "LastTimeSpinLuckyWheel": 0,
        "LastTimeClaimDailyBonus": 0, "ClaimedDailyBonusCount": 0, "LastTimePlayApp": 0,
        "TotalOnlinePlayTime": 0, "CurrentOnlineRewardUnlocking": 0, "OnlineRewardClaimed": [],
        "LastTimeWatchAdsToGetCoin": "", "LastTimePlayLevelID": -1, "IsEnableDailyBonusFeature": false,
        "IsEnableOnlineRewardFeature": false, "LoginCount": 0, "Language": 10})"));
}

TEST_F(UserDataTest, StoredValuesAreMadeUsable) {
    // A row gives the stored text, a JSON pointer to one member, and that member's value after
    // loading. The first two rows differ on purpose: a text with no known member leaves the new
    // player's 10 coins, but one that has `Coin` and lacks `Hint` gives 0 hints, not the 5 of a
    // new player. Numbers out of range go to the nearest limit, an unknown language becomes 10,
    // and a negative entry in a list is dropped. The last row ends in 1 because a double can't
    // hold that number exactly, so a detour through one would show.
    const struct {
        const char *stored, *member, *loaded;
    } cases[] = {
        {R"({"Unknown": 1})", "/Coin", "10"},
        {R"({"Coin": 3})", "/Hint", "0"},
        {R"({"Coin": -5})", "/Coin", "0"},
        {R"({"Hint": 2147483647})", "/Hint", "1000000000"},
        {R"({"TutorialStep": 9})", "/TutorialStep", "4"},
        {R"({"Language": 99})", "/Language", "10"},
        {R"({"Language": 12})", "/Language", "12"},
        {R"({"ClaimedDailyBonusCount": -1})", "/ClaimedDailyBonusCount", "0"},
        {R"({"CurrentOnlineRewardUnlocking": -1})", "/CurrentOnlineRewardUnlocking", "0"},
        {R"({"OnlineRewardClaimed": [0, -3, 2]})", "/OnlineRewardClaimed", "[0, 2]"},
        {R"({"LevelDatas": [{"Star": 7}]})", "/LevelDatas/0/Star", "3"},
        {R"({"LevelDatas": [{"LevelStatusType": -4}]})", "/LevelDatas/0/LevelStatusType", "0"},
        {R"({"Freemode": {"rooms": [{"storage": [{"amount": -1}]}]}})", "/Freemode/rooms/0/storage/0/amount",
         "0"},
        {R"({"Freemode": {"nextAdsTime": 638000000000000001}})", "/Freemode/nextAdsTime",
         "638000000000000001"},
    };
    for (const auto& [stored, member, loaded] : cases) {
        Player().SetData(stored);
        EXPECT_EQ(Json::parse(Player().ExportData()).at(Json::json_pointer(member)), Json::parse(loaded))
            << stored;
        // Loading doesn't mark the record as changed, even where it corrected a value.
        EXPECT_FALSE(Player().DataChanged());
    }

    Player().SetCoin(44);
    // A value of the wrong type makes the import throw, and the coins set before it stay.
    EXPECT_THROW(Player().ImportData(R"({"Coin": "lots"})"), ContentError);
    EXPECT_EQ(Player().Coin(), 44);
}

TEST_F(UserDataTest, OnlyARealChangeIsAnnouncedAndMarked) {
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };
    UserData::OnCoinChanged.Add(Player(), hear);
    UserData::OnRemoveTimerChanged.Add(Player(), hear);
    UserData::OnCurrentOnlineRewardUnlockingChanged.Add(Player(), hear);
    Player().AddCheckPointEvent("start_level_1");
    Player().CompleteLevelData(1, 3);
    EXPECT_TRUE(Player().ClaimSpecialItem(10));
    Player().GetFreeRoomData(1);
    // The calls above made the entries that the next block asks for again. With the mark cleared,
    // whatever sets it there must be a repeat that wasn't recognized.
    Player().SetDataChanged(false);

    Player().SetCoin(10);
    // The timer is at 0 and can't go below it, so -1 changes nothing.
    Player().SetRemoveTimer(-1);
    Player().AddCheckPointEvent("start_level_1");
    Player().UnlockLevelDataIfNeed(1);
    // Level 2 has no record yet, and counting a play doesn't make one.
    Player().IncreaseCountPlay(2);
    EXPECT_FALSE(Player().ClaimSpecialItem(10));
    Player().GetFreeRoomData(1);
    EXPECT_FALSE(Player().DataChanged());

    Player().SetCoin(11);
    EXPECT_TRUE(Player().DataChanged());
    Player().SetCurrentOnlineRewardUnlocking(0);  // this one is announced every time
    // The exact list also shows that the calls before `SetCoin(11)` were silent. The 0 was already
    // the value when it was set.
    EXPECT_THAT(heard, ElementsAre(11, 0));
}

TEST_F(UserDataTest, ALevelKeepsItsBestResult) {
    // Completed in this order: -1 counts as 0, 1 doesn't lower the 2 reached before, and 5 is cut
    // to 3. All four runs add to the pass count, better or not.
    const std::pair<int, int> starsAndBest[] = {{-1, 0}, {2, 2}, {1, 2}, {5, 3}};
    for (const auto& [stars, best] : starsAndBest) {
        Player().CompleteLevelData(1, stars);
        EXPECT_EQ(Player().GetLevelData(1)->Star, best);
    }
    Player().UnlockLevelDataIfNeed(2);
    Player().IncreaseCountPlayFail(*Player().GetLevelData(2));

    EXPECT_EQ(Player().GetLevelData(1)->CountPlayPass, 4);
    EXPECT_EQ(Player().GetLevelData(2)->CountPlayFail, 1);
    EXPECT_EQ(Player().GetLevelData(2)->LevelStatusType, ELevelStatusType::Unlock);
    // Level 2 is unlocked and has been failed, but that doesn't make it completed.
    EXPECT_EQ(Player().GetCompletedLevelsCount(), 1);
}

TEST_F(UserDataTest, AnUnlockedFeatureIsSavedAtOnceEvenIfItWasOpenAnyway) {
    EXPECT_FALSE(Player().IsEnableDailyBonusFeature());
    Testing::FetchRemoteValues(settings, {{GameConfigKey::ENABLE_LOCK_FEATURE, "false"}});
    EXPECT_TRUE(Player().IsEnableDailyBonusFeature());
    EXPECT_TRUE(Player().IsEnableOnlineRewardFeature());
    // The getter already returns true here because the remote value lifts the lock. The setter
    // therefore has to go by the stored flag; if it compared with the getter, it would see no
    // change and save nothing.
    Player().SetIsEnableDailyBonusFeature(true);

    NewWorld();
    LoadPlayer();
    EXPECT_TRUE(Player().IsEnableDailyBonusFeature());
    // The remote value is gone with the old world. The daily bonus stays open through its saved
    // flag, while the online reward, which was never set, is locked again.
    EXPECT_FALSE(Player().IsEnableOnlineRewardFeature());
}

TEST_F(UserDataTest, ALocalTimeIsStoredAsItsInstant) {
    // In this POSIX form the sign is reversed: the zone is 14 hours ahead of UTC. Local time taken
    // for UTC would be off by that much, whatever zone the machine is in.
    setenv("TZ", "EAST-14", 1);
    const ScopeGuard restore([] { unsetenv("TZ"); });
    EXPECT_EQ(Player().LastTimeClaimDailyBonus(), DateTime());

    Player().SetLastTimeClaimDailyBonus(TimeUtils::GetCurrentTime(false));
    EXPECT_EQ(Player().LastTimeClaimDailyBonus(), TimeUtils::GetCurrentTime(true));
    EXPECT_EQ(Player().LastTimeClaimDailyBonus().ToLocalTime(), TimeUtils::GetCurrentTime(false));
}

TEST_F(UserDataTest, AChestFillsFromTheLastPieceAndFromEachOpening) {
    AddCity();
    // Moves the clock on, tries the chest and returns the coins, 0 if it stayed shut. The seconds
    // add up from call to call, and a successful opening starts the next wait.
    const auto coinsAfter = [](double seconds) {
        Time().Skip(seconds);
        const auto [isOpened, reward] = Player().OpenChest(1);
        EXPECT_EQ(isOpened, reward != RewardData());
        return reward.CoinAmount;
    };
    Player().ClaimSpecialItem(11);
    Player().UpdateCityData(1, 11);
    // The same piece again isn't a second one, or two entries would pass for the two pieces that
    // the city needs.
    EXPECT_FALSE(Player().UpdateCityData(1, 11).IsClear);
    EXPECT_EQ(coinsAfter(100), 0);

    EXPECT_TRUE(Player().UpdateCityData(1, 10).IsClear);
    // The 100 s before the last piece don't count: the minute starts with piece 10, so 59 s are
    // too few and one more is enough.
    EXPECT_EQ(coinsAfter(59), 0);
    EXPECT_EQ(coinsAfter(1), 25);
    // 500 s would fill the chest eight times, but it holds one reward, and the next minute runs
    // from this opening.
    EXPECT_EQ(coinsAfter(500), 25);
    EXPECT_EQ(coinsAfter(59), 0);
}

TEST_F(UserDataTest, ACitysFirstRecordTakesThePiecesFoundSoFar) {
    AddCity();
    for (const int piece : {11, 99, 10}) Player().ClaimSpecialItem(piece);

    // The record is made by this call, from the pieces claimed before it. 99 is left out because
    // the city doesn't need it, and 11 is listed once although it is passed again.
    const CityData city = Player().UpdateCityData(1, 11);
    EXPECT_THAT(city.CollectedItem, ElementsAre(10, 11));
    EXPECT_TRUE(city.IsClear);
    EXPECT_FALSE(Player().UpdateCityData(8, 99).IsClear) << "a city that the book doesn't have";
}

using RecordCommandTest = Testing::GameTest;

TEST_F(RecordCommandTest, ShowsWhatHasNotBeenWrittenYet) {
    options.scene = "";
    Launch();
    // The command knows the record only after it is registered, which `LoadPlayer` does below.
    EXPECT_THROW(Play("record UserData"), std::runtime_error);
    LoadPlayer();
    Player().SetCoin(42);
    Play("expect record UserData record.Coin == 42");
}

}  // namespace
}  // namespace Qelta::Game
