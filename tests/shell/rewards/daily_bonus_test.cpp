/*
 * Follows the daily bonus from its delayed introduction through claiming, saving and the turn of
 * the local day. The tests move the clock with Skip, press the popup's own buttons and compare
 * what is shown with the save. Most waits of half a second let the popup finish opening or closing
 * before the next step.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/time/time_utils.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/daily/daily_bonus_popup.h"
#include "shell/rewards/reward_prompts.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

class DailyBonusTest : public Testing::RewardTest {
protected:
    static void Open() { UIManager::I().Open(Define::UIName::DAILY_BONUS_POPUP); }
    static bool IsOpen() { return UIManager::I().IsSpecificViewShown(Define::UIName::DAILY_BONUS_POPUP); }
    static void Press(std::string_view name) { Named(name).Get<Button>().OnClick.Raise(); }
    // Days are numbered from 1, as in the names of the popup's day objects.
    static bool IsClaimed(int day) {
        return Named("Day" + std::to_string(day)).FindChild("Claimed")->IsActive();
    }
};

TEST_F(DailyBonusTest, AClaimIsSavedWithItsDayAndPaidOnce) {
    Open();
    RunSeconds(0.5);
    Press("Claim");
    // Saved at once, before the claim popup has collected: a kill now neither loses nor repeats it.
    EXPECT_EQ(OnDisk().ClaimedDailyBonusCount, 1);
    // The player starts with 10 coins and the first day adds 50. The same 60 after the relaunch
    // shows that the claim is not paid again.
    EXPECT_EQ(OnDisk().Coin, 10 + 50);
    Relaunch();
    Open();
    RunSeconds(0.5);
    EXPECT_FALSE(Named("Claim").IsActive());
    EXPECT_TRUE(Named("Countdown").IsActive());
    EXPECT_TRUE(IsClaimed(1));
    EXPECT_EQ(UserData::I().Coin(), 60);
}

TEST_F(DailyBonusTest, TheCalendarTurnsAtLocalMidnightFarFromUtc) {
    // In this notation the sign is reversed, so -14 means 14 hours ahead of UTC.
    setenv("TZ", "EAST-14", 1);  // 00:00 on the 3rd while UTC says 10:00 on the 2nd
    const ScopeGuard restore([] { unsetenv("TZ"); });
    Time().Skip(23 * 3600);  // 23:00 local
    Open();
    RunSeconds(0.5);
    Press("Claim");
    RunSeconds(3);
    EXPECT_FALSE(IsDailyBonusDue());

    // About 3.5 seconds have run since 23:00, so this lands a few seconds before midnight. The
    // skip of 60 then crosses it with the popup open, and the countdown has to stop at zero
    // instead of going negative or starting on the next day.
    Time().Skip(3600 - 10);  // the popup left open runs out at midnight and rests there
    Open();
    RunSeconds(0.5);
    Time().Skip(60);
    RunSeconds(1.5);
    EXPECT_EQ(Named("Countdown").Get<Text>().GetText(), "Next gift in 00:00:00");
    EXPECT_TRUE(IsDailyBonusDue());
    Press("Close");
    RunSeconds(0.5);

    Open();
    RunSeconds(0.5);
    EXPECT_TRUE(Named("Claim").IsActive());
    Press("Claim");
    EXPECT_EQ(OnDisk().ClaimedDailyBonusCount, 2);
}

TEST_F(DailyBonusTest, ASavedCountBeyondTheCalendarBeginsANewCycle) {
    // A count of 12 is past the end of the calendar. While today's claim stands, the days still
    // show as claimed; the reset to 0 comes with the first opening on a later day, and the next
    // claim makes it 1.
    UserData::I().SetClaimedDailyBonusCount(12);
    UserData::I().SetLastTimeClaimDailyBonus(TimeUtils::GetCurrentTime());
    Open();
    RunSeconds(0.5);
    EXPECT_FALSE(Named("Claim").IsActive());  // claimed today: nothing to take
    EXPECT_TRUE(IsClaimed(7));
    Press("Close");
    RunSeconds(0.5);

    Time().Skip(24 * 3600);
    Open();
    RunSeconds(0.5);
    EXPECT_EQ(UserData::I().ClaimedDailyBonusCount(), 0);
    EXPECT_FALSE(IsClaimed(1));
    Press("Claim");
    EXPECT_EQ(UserData::I().ClaimedDailyBonusCount(), 1);
}

TEST_F(DailyBonusTest, AnIntroductionWaitsHalfASecondAndOpensOnlyWhereItWasAsked) {
    Object& home = Spawn(R"({"name": "Home", "Canvas": {}, "rect": {}})");
    OpenDailyBonusSoon(home.Get<Canvas>());
    // The checks at 0.4 and 0.6 seconds bracket the half-second delay.
    RunSeconds(0.4);
    EXPECT_FALSE(IsOpen());
    RunSeconds(0.2);
    EXPECT_TRUE(IsOpen());
    Press("Close");
    RunSeconds(0.5);

    Object& left = Spawn(R"({"name": "Left", "Canvas": {}, "rect": {}})");
    OpenDailyBonusSoon(left.Get<Canvas>());
    // The canvas that asked is destroyed during the delay, which must cancel the opening.
    left.Destroy();  // its scene has gone
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());

    UIManager::I().Open(Define::UIName::NOTICE_POPUP(false));
    OpenDailyBonusSoon(home.Get<Canvas>());
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());  // not over another popup
}

TEST_F(DailyBonusTest, TheFirstClosingOpensTheFeatureForGood) {
    Open();
    RunSeconds(0.5);
    // Closed without a claim: the closing alone sets the flag, and it is already on disk.
    Press("Close");
    EXPECT_TRUE(OnDisk().IsEnableDailyBonusFeature);
}

}  // namespace
}  // namespace Qelta::Game
