/*
 * Checks that a win is paid exactly once, whichever way the player leaves the win popup. Three
 * balances are told apart: the coins in UserData, the coins saved on disk, and the balance shown
 * on the screen, which may lag behind. Most tests win a level through WinLevel, act at a chosen
 * moment and compare these balances with the starting coins. The gauge's zones and the layout of
 * the corner buttons are tested separately.
 */
#include "levelplay/popups/win_popup.h"

#include <fstream>

#include "framework/ui/ui_manager.h"
#include "platform/desktop/journal.h"
#include "shell/player/user_data.h"
#include "tests/support/level_flow_test.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The balance the player begins with. Three stars pay 50, so the tests look for 60 after one
// payment, and a double payment would give 110.
constexpr int StartCoins = 10;

class WinPopupTest : public Testing::LevelFlowTest {
protected:
    // No test here gets an ad, so a tap on the ad button that takes effect shows itself by opening
    // a notice.
    WinPopupTest() { options.settings.ads = Platform::Desktop::AdSupply::NoFill; }

    /// Wins the first level with three stars.
    WinPopup& WinLevel() {
        Begin();
        Win();
        Play("wait 0.3");
        return *FindInWorld<WinPopup>();
    }

    // Reads the saved data instead of UserData, to see what would be left if the app ended now.
    static int SavedCoins() { return Testing::RewardTest::OnDisk().Coin; }
};

TEST(WinGaugeTest, AnEdgeBelongsToTheZoneOnItsLeft) {
    // The angles fall from left to right while the zones count up from 0. The edge at 58 still
    // belongs to zone 0, and 57.9 is the first of these angles in zone 1.
    const std::pair<float, int> cases[] = {{72, 0},  {58, 0},     {57.9f, 1}, {22, 1},     {21.9f, 2},
                                           {-25, 2}, {-25.1f, 3}, {-60, 3},   {-60.1f, 4}, {-72, 4}};
    for (const auto& [degrees, zone] : cases) EXPECT_EQ(WinPopup::ZoneAt(degrees), zone) << degrees;
}

TEST_F(WinPopupTest, EachOpeningShowsAndPaysItsOwnStars) {
    Begin();
    // One star follows three, so a popup that kept the stars or the sum of its last opening would
    // fail.
    for (const auto [stars, coins] : {std::pair{3, 50}, {1, 20}, {2, 40}}) {
        const int before = UserData::I().Coin();
        WinPopup& popup = *UIManager::I().Open<WinPopup>("Popup/WinPopup");
        popup.Init(stars);
        Play("wait 3");
        int shown = 0;
        // Inactive objects are skipped, so only the stars that are really lit are counted.
        popup.Self().Visit(Inactive::Skip, [&](Object& object) { shown += object.Name() == "Shine"; });
        EXPECT_EQ(shown, stars);
        Play("expect texts texts.*.text has +" + std::to_string(coins));
        EXPECT_EQ(UserData::I().Coin(), before);

        // Nothing was paid while the popup stood open without a choice. Closing it is what pays
        // and saves.
        popup.CloseSelf();
        EXPECT_EQ(SavedCoins(), before + coins);
    }
}

TEST_F(WinPopupTest, ContinuePaysAtOnceBlocksTheOtherWaysAndLeadsToTheNextLevel) {
    WinLevel();
    Play("wait 1.5");
    Play("tap WinPopup._continuesButton");
    EXPECT_EQ(SavedCoins(), StartCoins + 50);
    // The choice has been made and paid, so none of these taps may pay again, open the notice or
    // start an ad.
    for (const std::string button : {"_continuesButton", "_watchAdButton", "_homeButton"})
        Play("tap WinPopup." + button);
    // The disk already holds 60, but the shown balance stays at 10 until the payment has been
    // played out.
    EXPECT_EQ(Payout::ShownBalanceOf(Goods::Coin), StartCoins);
    EXPECT_THAT(Status("views").dump(), testing::Not(HasSubstr("Notice")));
    EXPECT_EQ(Status("ad"), false);

    Play("until scene levels/second");
    EXPECT_EQ(UserData::I().Coin(), StartCoins + 50);
    EXPECT_EQ(Payout::ShownBalanceOf(Goods::Coin), StartCoins + 50);
}

TEST_F(WinPopupTest, HomeBeforeTheStarsHaveLandedPaysAndReportsTheWinOnce) {
    WinLevel();
    Play("wait 1.1");
    Play("tap WinPopup._homeButton");
    Play("until scene LevelSelection");
    // Leaves time for a late payment or a second report to arrive before the checks.
    Play("wait 3");
    EXPECT_EQ(SavedCoins(), StartCoins + 50);

    std::vector<std::string> reports;
    std::ifstream journal(data.Path() + "/" + Platform::Desktop::Journal::FileName);
    for (std::string line; std::getline(journal, line);) {
        if (line.find("af_level_achieved") != std::string::npos) reports.push_back(line);
    }
    // ElementsAre with a single matcher fails on a second report as well as on a missing one.
    EXPECT_THAT(reports, ElementsAre(HasSubstr(R"({"af_level":"107","af_score":"3"})")));
}

TEST_F(WinPopupTest, LeavingTheAppBeforeAChoicePaysTheRewardAndContinueAddsNothing) {
    WinLevel();
    // Pausing the world stands for leaving the app, and the reward must be on disk at once, before
    // any button is tapped.
    World::Current().SetPaused(true);
    EXPECT_EQ(SavedCoins(), StartCoins + 50);
    World::Current().SetPaused(false);
    Play("tap WinPopup._continuesButton");
    Play("wait 0.5");
    // The new run starts from the saved data, so a reward paid again by the continue button would
    // show as 110.
    Play("relaunch");
    EXPECT_EQ(SavedCoins(), StartCoins + 50);
}

TEST_F(WinPopupTest, AQuitBeforeAChoicePaysTheReward) {
    WinLevel();
    World::Current().Quit();
    Launch();
    EXPECT_EQ(SavedCoins(), StartCoins + 50);
}

TEST_F(WinPopupTest, WithoutAnAdTheNoticeOpensAndContinueRemains) {
    WinLevel();
    Play("tap WinPopup._watchAdButton");
    Play("until view Popup/NoticePopup 1");
    Play("wait 0.5");
    // Asking for an ad that cannot be had must not count as a choice: nothing is paid until the
    // continue button is tapped.
    EXPECT_EQ(UserData::I().Coin(), StartCoins);
    Play("tap NoticePopup._confirmButton");
    Play("tap WinPopup._continuesButton");
    Play("until scene levels/second");
    EXPECT_EQ(UserData::I().Coin(), StartCoins + 50);
}

// The parameter is the screen height, which has to be set before Begin.
class WinPopupLayoutTest : public WinPopupTest, public testing::WithParamInterface<float> {};

TEST_P(WinPopupLayoutTest, TheCornerButtonsStandClearOfThePaper) {
    options.screenHeight = GetParam();
    Begin();
    for (const char* path : {"Popup/WinPopup", "Popup/WinPopup_MRec"}) {
        SCOPED_TRACE(path);
        WinPopup& popup = *UIManager::I().Open<WinPopup>(path);
        popup.Init(3);
        Play("wait 1");
        const Object* paper = popup.Self().FindChild("Frame/Panel/Paper");
        // An assertion, because the pointer is used right after; the same holds for the button
        // below.
        ASSERT_NE(paper, nullptr);
        for (const char* corner : {"Corners/Home", "Corners/City"}) {
            const Object* button = popup.Self().FindChild(corner);
            ASSERT_NE(button, nullptr) << corner;
            EXPECT_FALSE(button->GetRect().WorldRect().Overlaps(paper->GetRect().WorldRect())) << corner;
        }
        popup.CloseSelf();
        Play("wait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WinPopupLayoutTest, testing::Values(1920.f, 2400.f));

}  // namespace
}  // namespace Qelta::Game
