/*
 * Plays the real game by script and checks the analytics events that the rewards write. Each test
 * starts at home with the daily bonus popup already open, because the fixture wins the first level
 * and waits for the introduction. Events are read back by name from the data directory and
 * compared as exact text, so the order of the fields matters as well as their values.
 */
#include <nlohmann/json.hpp>

#include "shell/player/user_data.h"
#include "tests/support/analytics_events.h"
#include "tests/support/game_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;

/// A player who has won the first level and come home, where the daily bonus introduces itself.
class RewardEventsTest : public Testing::GameTest {
protected:
    // The steps depend on one another, each waiting for the scene or view that the next one taps.
    // A change to the first level, the win popup or the introduction therefore affects all the
    // tests here.
    RewardEventsTest() {
        Launch();
        Play("until scene levels/boy_room 5");
        Play("until state Playing 1");
        Play("solve");
        Play("until view Popup/WinPopup 1");
        Play("wait 3");
        Play("tap WinPopup._homeButton");
        Play("until scene LevelSelection 8");
        Play("until view Popup/DailyBonusPopup 2");
    }

    std::vector<std::string> Events(std::string_view name) const {
        return Testing::AnalyticsEvents(data.Path(), name);
    }

    /// Waits for the claim popup to pay and close.
    void Collect() {
        Play("until view Popup/ClaimRewardPopup 1");
        Play("wait 3");
    }
};

TEST_F(RewardEventsTest, TheDailyBonusReportsEachOpeningAndTheDaysOwnAmountsAfterAnAd) {
    Play("tap DailyBonusPopup._claimButton");
    Collect();
    // 86,400 seconds are one full day, which makes the second day's bonus due.
    Play("background 86400");
    Play("close-ad");  // the app-open ad of the return

    // Read after the first claim has been collected, so the difference at the end is the second
    // day's pay alone.
    const int coins = UserData::I().Coin();
    Play("tap LevelSelectionScene.dailyBonusButton");
    Play("until view Popup/DailyBonusPopup 1");
    Play("wait 0.5");
    Play("tap DailyBonusPopup._claimButtonByAd");
    Play("close-ad");
    Collect();

    // One opening is the introduction and the other is the tap on the home button.
    EXPECT_EQ(Events("daily_reward_open").size(), 2);
    // The claim without an ad reports only its day. The claim with an ad adds the amounts, and
    // these are the day's own before doubling: 50 coins are reported and 100 are paid.
    EXPECT_THAT(Events("daily_reward_claim"),
                ElementsAre(R"({"reward_id":1})", R"({"reward_id":2,"coin_amount":50,"hint_amount":1,)"
                                                  R"("compass_amount":0,"freeze_timer_amount":0})"));
    EXPECT_EQ(UserData::I().Coin(), coins + 2 * 50) << "the player is paid twice what is reported";
}

TEST_F(RewardEventsTest, AClaimOfTheTrackReportsEachRewardWithItsOwnAmounts) {
    // The daily bonus has to be dealt with first, as its popup is already open when the test
    // begins.
    Play("tap DailyBonusPopup._claimButton");
    Collect();
    Play("until view Popup/OnlineBonusPopup 70");
    Play("wait 125");  // the second gift comes at three minutes
    // One ad claims both waiting gifts, but each gets an event of its own with its own amounts,
    // not a total.
    Play("tap OnlineRewardPopup._claimButtonByAd");
    Play("close-ad");
    Collect();

    EXPECT_EQ(Events("online_reward_open").size(), 1);
    EXPECT_THAT(Events("online_reward_claim"),
                ElementsAre(R"({"reward_id":1,"coin_amount":20,"hint_amount":0,"compass_amount":0,)"
                            R"("freeze_timer_amount":0})",
                            R"({"reward_id":2,"coin_amount":0,"hint_amount":1,"compass_amount":0,)"
                            R"("freeze_timer_amount":0})"));
}

TEST_F(RewardEventsTest, EachSpinOfTheWheelSaysWhetherItWasFreeAndCountsTheDaysSpins) {
    Play("tap DailyBonusPopup._closeButton");
    // The first round uses the day's free spin. The second has to watch an ad before it can tap
    // the spin button, so its event says False and the count goes on to 2.
    for (int opening = 0; opening < 2; ++opening) {
        Play("tap LevelSelectionScene.luckyWheelButton");
        Play("until view Popup/LuckyWheelPopup 2");
        Play("wait 0.5");
        if (opening == 1) {
            Play("tap LuckyWheelPopup._btnWatchAd");
            Play("close-ad");
            Play("wait 0.5");
        }
        Play("tap LuckyWheelPopup._spinButton");
        // Lets the wheel come to rest before the popup is closed.
        Play("wait 6");
        Play("tap LuckyWheelPopup._closeButton");
        Play("wait 1");
    }

    EXPECT_EQ(Events("open_lucky_wheel").size(), 2);
    EXPECT_THAT(Events("spin_lucky_wheel"), ElementsAre(R"({"is_free_spin":"True","spin_count":1})",
                                                        R"({"is_free_spin":"False","spin_count":2})"));
}

}  // namespace
}  // namespace Qelta::Game
