/*
 * Checks that claimed goods reach the save at once while the counters on screen catch up later. A
 * Payout credits the balance and holds its share back from the counters until it is revealed; the
 * claim popup does the same while its icons fly. The tests therefore compare three things: the
 * save on disk, the balance meant to be shown, and the text of a label. Time is stepped by hand
 * with RunSeconds, RunFrames and RunUntil, so a check can fall in the middle of a flight.
 */
#include <limits>

#include "engine/ui/image.h"
#include "framework/ui/ui_manager.h"
#include "shell/claim/booster_claim_controllers.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/claim/counters.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;

class ClaimTest : public Testing::RewardTest {
protected:
    // The path "." points a view at its own object, so the Text made here is the label that
    // LabelOf reads.
    Object& Counter(const std::string& components = R"("CoinView": {"_coinText": "."})") {
        return Spawn(R"({"rect": {}, "Text": {}, )" + components + "}");
    }

    static ClaimRewardPopup& Open(const ViewParam& param) {
        return *UIManager::I().Open<ClaimRewardPopup>(Define::UIName::CLAIM_REWARD_POPUP, param);
    }

    // True when no popup at all is shown, not just the claim popup.
    static bool IsClosed() { return !UIManager::I().IsPopupShown(); }

    // Icons are told apart by name alone: an image counts if its object's name starts with "Item".
    static int FlyingIcons() {
        return static_cast<int>(std::ranges::count_if(FindAllInWorld<Image>(), [](const Image* image) {
            return image->Self().Name().starts_with("Item");
        }));
    }

    // The order matches the arguments of ClaimRewardPopupParam as the tests use them: hints,
    // coins, compasses, freeze timers.
    static std::vector<int> Stock(const UserSaveData& data) {
        return {data.Hint, data.Coin, data.Compass, data.FreezeTimer};
    }
};

TEST_F(ClaimTest, EachCounterFollowsItsOwnGoods) {
    const std::pair<std::string, void (UserData::*)(int)> cases[] = {
        {R"("HintView": {"_text": ".", "_prefix": "x"})", &UserData::SetHint},
        {R"("CompassItemView": {"_text": ".", "_prefix": "x"})", &UserData::SetCompass},
        {R"("FreezeItemView": {"_text": ".", "_prefix": "x"})", &UserData::SetFreezeTimer},
        {R"("RemoveTimerView": {"_removeTimerText": ".", "_prefix": "x"})", &UserData::SetRemoveTimer},
        {R"("BonusTimeView": {"_text": ".", "_prefix": "x"})", &UserData::SetBonusTime},
    };
    // The count goes up before each use, giving 31 to 35. With no number used twice, a counter
    // that followed another's goods would show a wrong one.
    for (int count = 30; const auto& [components, set] : cases) {
        Object& counter = Counter(components);
        (UserData::I().*set)(++count);
        RunSeconds(0.3);
        EXPECT_EQ(LabelOf(counter), "x" + std::to_string(count)) << components;
    }
}

TEST_F(ClaimTest, ACounterTurnsRoundWhereItIsAndCatchesUpWhenShownAgain) {
    Object& counter = Counter();
    UserData::I().SetCoin(1010);
    RunSeconds(0.1);
    const int midway = std::stoi(LabelOf(counter));
    EXPECT_THAT(midway, AllOf(Gt(10), Lt(1010)));

    UserData::I().SetCoin(0);
    RunFrames(2);
    // The turn towards 0 starts from the number on show. A jump to 1010 or back to 10 first would
    // break one of the two bounds or the turn's direction.
    EXPECT_THAT(std::stoi(LabelOf(counter)), AllOf(Gt(0), Lt(midway)));

    counter.SetActive(false);
    UserData::I().SetCoin(77);
    counter.SetActive(true);
    // A counter shown again takes the new balance at once, without turning. The wait that follows
    // makes sure the interrupted turn towards 0 doesn't resume.
    EXPECT_EQ(LabelOf(counter), "77");
    RunSeconds(0.3);
    EXPECT_EQ(LabelOf(counter), "77");
}

TEST_F(ClaimTest, APayoutIsSavedWithItsPriceAndShownOnlyWhenRevealed) {
    Object& hints = Counter(R"("HintView": {"_text": "."})");
    UserData::I().SetCoin(3);
    // A negative amount is the price, taken in the same save as the goods. The hints go from 5 to
    // 7 on disk, while the label stays at 7 - 2 = 5 until the reveal.
    Payout payout = Payout::Grant({{Goods::Hint, 2}, {Goods::Compass, -4}});
    EXPECT_THAT(Stock(OnDisk()), ElementsAre(7, 3, 5, 2));
    RunSeconds(0.3);
    EXPECT_EQ(LabelOf(hints), "5");

    UserData::I().SetHint(1);  // spent, some of them before they were seen
    RunSeconds(0.3);
    // One hint is left but two are still held back, so 1 - 2 is shown as 0 and not as a negative
    // number.
    EXPECT_EQ(LabelOf(hints), "0");

    payout.Reveal();
    // A second reveal must change nothing: the two hints are released once, and the label ends at
    // the real balance of 1.
    payout.Reveal();
    RunSeconds(0.3);
    EXPECT_EQ(LabelOf(hints), "1");
}

TEST_F(ClaimTest, AFullPurseDoesNotWrapRound) {
    Object& counter = Counter();
    UserData::I().SetCoin(std::numeric_limits<int>::max() - 1);
    // Adding 50 to one less than the largest int would overflow, so the balance stops at the
    // largest. The returned Payout is dropped unrevealed, and the label still reaches the full
    // balance.
    Payout::Grant({{Goods::Coin, 50}});
    RunSeconds(0.3);
    EXPECT_EQ(LabelOf(counter), std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(ClaimTest, ThePopupFliesCoinsToItsOwnCounterAndClosesByItself) {
    Object& other = Counter();
    Object& popup = Open(ClaimRewardPopupParam(RewardData{.CoinAmount = 25}, 2)).Self();
    Object& own = popup.FindInChildren<CoinView>()->Self();
    EXPECT_FALSE(other.IsActive());
    ASSERT_EQ(popup.FindAllInChildren<ClaimRewardItemBase>().size(), 1);
    // The amount is multiplied before it is shown: 25 times 2 is 50, which takes the counter from
    // 10 to 60.
    EXPECT_EQ(LabelOf(Named("Coin")), "x50");

    RunSeconds(1.25);
    EXPECT_THAT(FlyingIcons(), AllOf(Ge(5), Le(7)));
    // Icons are in the air but none has been counted yet, so the label still has the old balance.
    EXPECT_EQ(LabelOf(own), "10");
    EXPECT_TRUE(RunUntil([&] { return LabelOf(own) == "60"; }, 1));

    ASSERT_TRUE(RunUntil(&IsClosed, 2));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(LabelOf(other), "60");
}

TEST_F(ClaimTest, ABundleIsPaidOnceHoweverAndWheneverItsPopupEnds) {
    const std::pair<const char*, std::function<void(ClaimRewardPopup&)>> endings[] = {
        {"left alone", [](ClaimRewardPopup&) {}},
        {"closed", [](ClaimRewardPopup& popup) { popup.CloseSelf(); }},
        {"reopened",
         [](ClaimRewardPopup& popup) {
             popup.CloseSelf();
             Open({});
         }},
        {"destroyed", [](ClaimRewardPopup& popup) { UIManager::I().Close(popup, true); }},
        {"quit",
         [&](ClaimRewardPopup&) {
             world->Quit();
             Relaunch();
         }},
    };
    for (const auto& [name, end] : endings) {
        // Five endings at three moments make fifteen runs in one test, and the balances add up
        // from run to run. That is why the expected stock is worked out from the disk at the start
        // of each.
        for (const double seconds : {0.0, 0.7, 1.75}) {
            SCOPED_TRACE(testing::Message() << name << " after " << seconds);
            const UserSaveData before = OnDisk();
            const auto isPaid =
                ElementsAre(before.Hint + 1, before.Coin + 20, before.Compass + 3, before.FreezeTimer + 9);
            ClaimRewardPopup& popup = Open(ClaimRewardPopupParam(1, 20, 3, 9));
            // Paid by the opening itself, before any time has passed, so no ending can lose the
            // goods.
            EXPECT_THAT(Stock(OnDisk()), isPaid);

            RunSeconds(seconds);
            end(popup);
            RunFrames();
            // An ASSERT, since a popup still open would spoil the runs after it.
            ASSERT_TRUE(RunUntil(&IsClosed));
            EXPECT_THAT((std::vector{Payout::ShownBalanceOf(Goods::Hint), Payout::ShownBalanceOf(Goods::Coin),
                                     Payout::ShownBalanceOf(Goods::Compass),
                                     Payout::ShownBalanceOf(Goods::FreezeTimer)}),
                        isPaid);
        }
    }
}

TEST_F(ClaimTest, ARowCreditsEachClaimEvenIfItsFlightNeverBegins) {
    // The popup is opened with nothing to give, so its rows may be inactive and the search has to
    // include those.
    IClaimable& row = *Open({}).Self().FindInChildren<HintClaimController>(Inactive::Include);
    // From 5 hints, two claims of 3 give 8 and then 11. The result of Claim is thrown away, and
    // both the save and the shown balance must be right regardless.
    for (const int hints : {8, 11}) {
        (void)row.Claim(3, 0.5f);
        EXPECT_EQ(OnDisk().Hint, hints);
        EXPECT_EQ(Payout::ShownBalanceOf(Goods::Hint), hints);
    }
}

TEST_F(ClaimTest, AReopenedPopupHasNoIconsLeftOver) {
    ClaimRewardPopup& popup = Open(ClaimRewardPopupParam(1, 20, 3, 9));
    RunSeconds(1);
    popup.CloseSelf();
    Open(ClaimRewardPopupParam(1, 20, 3, 9));
    RunFrames();
    // Counted before the new popup's own icons set off, so an icon found here would be left from
    // the first.
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(ClaimTest, BoostersLandOnTheirButtonInALevelAndOnTheirOwnTargetAfterwards) {
    Object& button = Spawn(R"({"template": "UI/Item/Compass", "rect": {"position": [300, -700]}})",
                           &UIManager::I().Self());
    // Gives the place of the popup's own compass counter one second in, copied before the popup
    // closes. Two compasses fly as a single icon.
    const auto landingPlace = [&] {
        Object& popup = Open(ClaimRewardPopupParam(0, 0, 2, 0)).Self();
        RunSeconds(1);
        EXPECT_EQ(FlyingIcons(), 1);
        const Vec2 place = popup.FindInChildren<CompassItemView>()->Self().Position();
        EXPECT_TRUE(RunUntil(&IsClosed));
        return place;
    };
    EXPECT_LT(glm::distance(landingPlace(), Vec2(button.Position())), 1);
    button.SetActive(false);
    // With the button hidden there is nothing to land on in the level, so the popup's own target
    // is used.
    EXPECT_NEAR(landingPlace().x, 540, 1);
}

}  // namespace
}  // namespace Qelta::Game
