#include <chrono>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "collections/pet/pet_manager.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/time/time_utils.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/rewards/reward_prompts.h"
#include "tests/support/game_test.h"
#include "tests/support/reward_test.h"
#include "tests/support/source_folder.h"

namespace Qelta::Game {
namespace {

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

/// The device's clock or time zone changed while the game was away.
struct Jump {
    const char* what;
    double seconds;    ///< from the moment that everything was claimed, 10:00 UTC on a Monday
    const char* zone;  ///< as TZ has it
    bool isBonusDue;   ///< the local date is later than that of the claim, both in the new zone
    bool isSpinFree;   ///< the UTC date is later than that of the spin
    bool isChestFull;  ///< the local clock has passed the hour that the chest takes
    int feedRatio;     ///< from 70, a point a minute by the UTC clock either way, within 0 and 100
};

const Jump Jumps[] = {
    {"a minute back", -60, "UTC", false, false, false, 71},
    {"a day back", -Day, "UTC", false, false, false, 100},
    {"fifty years back", -50 * 365 * Day, "UTC", false, false, false, 100},
    {"a minute ahead", 60, "UTC", false, false, false, 69},
    {"two hours ahead", 2 * Hour, "UTC", false, false, true, 0},
    {"past midnight", 15 * Hour, "UTC", true, true, true, 0},
    {"a century ahead", 100 * 365 * Day, "UTC", true, true, true, 0},
    {"east over the date line", 0, "EAST-14", false, false, true, 70},
    {"far to the west", 0, "WEST11", false, false, false, 70},
};

class ClockJumpTest : public Testing::RewardTest, public testing::WithParamInterface<Jump> {
protected:
    ClockJumpTest() { StartMore(); }

    /// City 1 needs pieces 10 and 11, and fills its chest in an hour; the track of gifts online has one at 5
    /// and one at 10 minutes.
    void StartMore() {
        Spawn(R"({"ConfigManager": {"_cityConfigData": {"_cities": [{"ID": 1, "RequirePiece": [10, 11],
                  "RewardConfig": {"RewardData": {"CoinAmount": 25}, "Duration": 3600}}]},
                  "_onlineRewardConfigData": [{"RewardData": {"CoinAmount": 20}, "Duration": 300},
                                              {"RewardData": {"CoinAmount": 5}, "Duration": 600}]}})");
        Spawn(R"({"template": "templates/managers/pet_manager"})");
        SaveManager::I().RegisterSaveData(PetManager::I());
        SaveManager::I().Load();
        PetManager::I().Init();
        GeneralManager::I().Init(true);
    }

    bool IsSpinFree() {
        UIManager::I().Open(Define::UIName::LUCKY_WHEEL_POPUP);
        RunSeconds(0.5);
        return Named("Spin").IsActive();
    }
};

TEST_P(ClockJumpTest, GivesEachRewardAsTheNewClockSaysAndNoneTwice) {
    const Jump& jump = GetParam();
    SCOPED_TRACE(jump.what);
    const ScopeGuard restore([] { unsetenv("TZ"); });
    setenv("TZ", "UTC", 1);

    // Everything that the clock decides has just been claimed.
    UserData& player = UserData::I();
    player.SetClaimedDailyBonusCount(1);
    player.SetLastTimeClaimDailyBonus(TimeUtils::GetCurrentTime(false));
    player.SetLastTimeSpinLuckyWheel(TimeUtils::GetCurrentTime());
    player.SetLuckyWheelSpinCount(1);
    for (const int piece : {10, 11}) {
        player.ClaimSpecialItem(piece);
        player.UpdateCityData(1, piece);
    }
    PetManager::I().SetFeedRatio(70);
    player.SetCurrentOnlineRewardUnlocking(1);
    player.SetTotalOnlinePlayTime(400);
    ASSERT_TRUE(SaveManager::I().Save());
    ASSERT_FALSE(IsDailyBonusDue());

    setenv("TZ", jump.zone, 1);
    wallStartMs = MondayMorning + std::llround(jump.seconds * 1000);
    Relaunch();
    StartMore();
    EXPECT_EQ(IsDailyBonusDue(), jump.isBonusDue);
    EXPECT_EQ(UserData::I().OpenChest(1).first, jump.isChestFull);
    EXPECT_FALSE(UserData::I().OpenChest(1).first) << "a chest fills again from its opening";
    EXPECT_EQ(PetManager::I().FeedRatio(), jump.feedRatio);
    RunSeconds(1);
    EXPECT_EQ(UserData::I().CurrentOnlineRewardUnlocking(), jump.isBonusDue ? 0 : 1)
        << "the track of gifts online begins again on a new local day, and only then";
    EXPECT_EQ(IsSpinFree(), jump.isSpinFree);
}

INSTANTIATE_TEST_SUITE_P(Jumps, ClockJumpTest, testing::ValuesIn(Jumps),
                         [](const auto& info) { return std::to_string(info.index); });

/// The whole game, from a rich save, launched after each jump of the clock.
using ClockJumpGameTest = Testing::GameTest;

TEST_F(ClockJumpGameTest, NoJumpOfTheClockOrChangeOfZoneHarmsTheGame) {
    const ScopeGuard restore([] { unsetenv("TZ"); });
    const std::string saves = Testing::SourceFolder() + "/tests/play/rich_save/";
    const int64_t start = *options.wallStartMs;
    Launch();
    Play("wait 3");
    Play("store UserData " + saves + "UserData.json");
    Play("store PetManager " + saves + "PetManager.json");
    for (const Jump& jump : Jumps) {
        SCOPED_TRACE(jump.what);
        session.reset();
        setenv("TZ", jump.zone, 1);
        options.wallStartMs = start + std::llround(jump.seconds * 1000);
        Launch();
        Play("until scene LevelSelection 20");
        Play("monkey 30");
        EXPECT_EQ(Play("status")["errors"], 0);
        EXPECT_GE(Play("record UserData")["record"]["Coin"], 0);
    }
}

// The same jumps while the game runs, one after another, as a player who sets the device's date and zone.
TEST_F(ClockJumpGameTest, NoJumpOfTheClockOrChangeOfZoneWhileTheGameRunsHarmsIt) {
    const ScopeGuard restore([] { unsetenv("TZ"); });
    const std::string saves = Testing::SourceFolder() + "/tests/play/rich_save/";
    const date::sys_seconds start{std::chrono::seconds(*options.wallStartMs / 1000)};
    Launch();
    Play("wait 3");
    Play("store UserData " + saves + "UserData.json");
    Play("store PetManager " + saves + "PetManager.json");
    Play("relaunch");
    Play("until scene LevelSelection 20");
    for (const Jump& jump : Jumps) {
        SCOPED_TRACE(jump.what);
        setenv("TZ", jump.zone, 1);
        const auto instant = start + std::chrono::seconds(std::llround(jump.seconds));
        EXPECT_EQ(Play("clock " + date::format("%FT%TZ", instant))["ok"], true);
        Play("monkey 30");
        EXPECT_EQ(Play("status")["errors"], 0);
        EXPECT_GE(Play("record UserData")["record"]["Coin"], 0);
    }
}

}  // namespace
}  // namespace Qelta::Game
