/*
 * Opens the popups that offer an ad or an item in exchange for something, and checks what they
 * tell whoever opened them. Open subscribes to the two events of a popup and counts them in the
 * fixture, and the tests compare these counts with the button that was tapped. Later tests cover
 * items the player lacks and ads that cannot be had. The row of hearts is tested on its own, in a
 * bare world without a level.
 */
#include "levelplay/popups/watch_ad_popups.h"

#include "framework/ui/ui_manager.h"
#include "levelplay/popups/hearts.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/level_flow_test.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

class WatchAdPopupTest : public Testing::LevelFlowTest {
protected:
    /// Opens the popup and counts what it tells its opener.
    template <class T>
    T& Open(const char* path) {
        auto& popup = *Orbkit::UIManager::I().Open<T>(path);
        // Opening the same path again may return the same popup. Without the removal its old
        // handlers would remain, and one tap would be counted twice.
        popup.AdWatched.Remove(popup);  // an earlier opening's
        popup.CloseButtonClicked.Remove(popup);
        popup.AdWatched.Add(popup, [this] { ++watched; });
        popup.CloseButtonClicked.Add(popup, [this] { ++closed; });
        Play("wait 0.5");
        return popup;
    }

    int watched = 0;
    int closed = 0;
};

TEST_F(WatchAdPopupTest, EachWayOutTellsTheOpenerAndLetsTheLevelGoOn) {
    // The path names the content to open and the type names the class in the tap command. The two
    // can differ, as in the rows for unlocking a level.
    struct Case {
        const char* path;
        const char* type;
        const char* button;
        bool isAd;
        int watched, closed;
    };
    // The opener hears AdWatched from _btnUseHint as well, though no ad was shown: to the opener,
    // paying with a hint is the same as watching.
    const Case cases[] = {
        {"Popup/WatchAdToAddTime_MRec", "WatchAdToAddTime", "_btnWatch", true, 1, 0},
        {"Popup/WatchAdToAddTime_MRec", "WatchAdToAddTime", "_btnClose", false, 0, 1},
        {"Popup/WatchAdToReward_MRec", "WatchAdToReward", "_btnWatch", true, 1, 0},
        {"Popup/WatchAdToReward_MRec", "WatchAdToReward", "_btnUseHint", false, 1, 0},
        {"Popup/WatchAdToSkipLevelPopup_MRec", "WatchAdToSkipLevelPopup", "_btnWatch", true, 1, 0},
        {"Popup/WatchAdUnlockLevelPopup", "WatchAdToUnlockLevelPopup", "_btnWatch", true, 1, 0},
        {"Popup/WatchAdUnlockLevelPopup_MRec", "WatchAdToUnlockLevelPopup", "_btnClose", false, 0, 1},
    };
    Begin();
    Play("wait 7");  // for the first ads to be loaded
    for (const Case& way : cases) {
        SCOPED_TRACE(std::string(way.path) + " " + way.button);
        // The fixture lives through all the rows, so the counts go back to zero before each
        // opening.
        watched = closed = 0;
        UserData::I().SetHint(1);
        // Every popup in the table is opened as the common base class, since the events are all
        // that is needed from it.
        Open<WatchAdBasePopup>(way.path);
        Play(std::string("tap ") + way.type + "." + way.button);
        // The events are counted only after the ad has been closed, as the reward depends on it.
        if (way.isAd) Play("close-ad");
        Play("wait 0.3");
        EXPECT_EQ(watched, way.watched);
        EXPECT_EQ(closed, way.closed);
        EXPECT_FALSE(IsOpen(way.path));
        EXPECT_EQ(Status("state"), "Playing");
    }
    EXPECT_EQ(UserData::I().Hint(), 1);
}

TEST_F(WatchAdPopupTest, ItemsAreSpentOnlyWhenThePlayerHasThem) {
    Begin();
    Open<WatchAdToAddTime>("Popup/WatchAdToAddTime_MRec");
    EXPECT_EQ(Status("state"), "Pause");
    // The player has been given neither item yet, so both taps must leave the popup open.
    for (const char* button : {"_btnRemoveTimer", "_btnUseBonusTime"})
        Play(std::string("tap WatchAdToAddTime.") + button);
    EXPECT_TRUE(IsOpen("Popup/WatchAdToAddTime_MRec"));

    UserData::I().SetBonusTime(1);
    // Read while the popup holds the level in its pause, so the later difference is the bonus,
    // give or take one second.
    const float before = TimeManager::I().GetCurrentTime();
    Play("tap WatchAdToAddTime._btnUseBonusTime");
    EXPECT_NEAR(TimeManager::I().GetCurrentTime(), before + WatchAdToAddTime::BONUS_TIME_SECONDS, 1);
    EXPECT_EQ(UserData::I().BonusTime(), 0);
    EXPECT_FALSE(IsOpen("Popup/WatchAdToAddTime_MRec"));

    UserData::I().SetRemoveTimer(1);
    // The bonus time closed the popup, so it has to be opened again to try the other item.
    Open<WatchAdToAddTime>("Popup/WatchAdToAddTime_MRec");
    Play("tap WatchAdToAddTime._btnRemoveTimer");
    EXPECT_TRUE(Flow().RemoveTimerUsed);
    EXPECT_EQ(Status("state"), "Playing");

    // Time was added, so the win is worth one star.
    Win();
    EXPECT_EQ(UserData::I().GetLevelData(FirstID)->Star, 1);
}

TEST_F(WatchAdPopupTest, WithoutAnAdTheNoticeOpensAndThePopupStays) {
    options.settings.ads = Platform::Desktop::AdSupply::NoFill;
    Begin();
    Open<WatchAdToReward>("Popup/WatchAdToReward_MRec");
    Play("tap WatchAdToReward._btnWatch");
    Play("wait 0.3");
    EXPECT_TRUE(IsOpen("Popup/NoticePopup_MRec"));
    EXPECT_TRUE(IsOpen("Popup/WatchAdToReward_MRec"));
    EXPECT_EQ(watched, 0);

    // Clears away the notice and the reward popup, so that the checks below speak of the second
    // popup alone.
    Orbkit::UIManager::I().CloseAllInLayer(Orbkit::EUILayer::Popup);
    Open<WatchAdToSkipLevelPopup>("Popup/WatchAdToSkipLevelPopup_MRec");
    Play("tap WatchAdToSkipLevelPopup._btnWatch");
    Play("wait 0.3");
    // Unlike the reward popup, the one for skipping a level stays open without showing a notice.
    EXPECT_FALSE(IsOpen("Popup/NoticePopup_MRec"));
    EXPECT_TRUE(IsOpen("Popup/WatchAdToSkipLevelPopup_MRec"));
}

using HeartsTest = Testing::WorldTest;

TEST_F(HeartsTest, TheFirstSoManyAreFull) {
    auto& row = Spawn(R"({"template": "templates/rewards/hearts"})").Get<HeartManager>();
    // The row has three hearts. A count of 2 fills the first two, and a count of 7 fills all three
    // and goes no further.
    const std::pair<int, std::vector<bool>> cases[] = {{0, {false, false, false}},
                                                       {2, {true, true, false}},
                                                       {3, {true, true, true}},
                                                       {7, {true, true, true}}};
    for (const auto& [count, full] : cases) {
        row.SetHeart(count);
        std::vector<bool> shown;
        // A heart counts as full when it is active, and the search order gives its place in the
        // row.
        for (const Heart* heart : row.Self().FindAllInChildren<Heart>()) shown.push_back(heart->IsActive());
        EXPECT_EQ(shown, full) << count;
    }
    // One full heart leaves the last one empty, so finding it full afterwards is due to Reset.
    row.SetHeart(1);
    row.Reset();
    EXPECT_TRUE(row.Self().FindAllInChildren<Heart>().back()->IsActive());
}

}  // namespace
}  // namespace Qelta::Game
