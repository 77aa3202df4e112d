/*
 * These tests drive a level through its states: play, pause, win and loss. They pack boxes, let
 * time pass or set CurGameState directly, then read the result from the status, the open views,
 * the saved record and the logged events. Remote settings must be in the options before Begin,
 * which starts the first level. Several tests rest on exact sums of game time, so an added wait
 * changes their numbers.
 */
#include "framework/ui/ui_manager.h"
#include "levelplay/flow/game_rw_action_manager.h"
#include "levelplay/flow/idle_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/level_flow_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Game;
using testing::ElementsAre;

class GameStateTest : public LevelFlowTest {
protected:
    static constexpr auto MoreTime = "Popup/RevivePopup_AddTime_MRec";
    static constexpr auto MoreTimeOrNoTimer = "Popup/RevivePopup_AddTimeOrUseRemoveTimer";
    static constexpr auto MoreChances = "Popup/RevivePopup_AddChance";
    static constexpr auto Lost = "Popup/LosePopup_MRec";

    GameStateTest() {
        // Each of these views becomes a copy of NoticePopup under its own name, so a test can tell
        // by name which one was opened.
        for (const std::string view : {MoreTime, MoreTimeOrNoTimer, MoreChances, Lost}) {
            content.Write("UI/" + view + ".json", R"({"template": "UI/Popup/NoticePopup"})");
        }
    }

    // Popups are closed before the state is set, because a return to Playing can bring a new offer
    // at once, and closing afterwards would take that one away.
    static void Resume() {
        Orbkit::UIManager::I().CloseAllInLayer(Orbkit::EUILayer::Popup);
        Flow().CurGameState.SetValue(EGameState::Playing);
    }

    static const LevelData& Record() { return *UserData::I().GetLevelData(FirstID); }
};

TEST_F(GameStateTest, ThePlayEndsWithTheLastDropAndTheWinWaitsForTheScript) {
    Begin();
    Pack(0);
    EXPECT_EQ(Status("state"), "Playing");
    Pack(1);
    Play("until state FreeTimeBeforeWin 0.1");
    Play("expect find DragControl found.size == 0");

    // Read when play has just ended and compared again after the win, this shows that the
    // countdown stands still for the three seconds or so in between.
    const Json countdown = Status("countdown");
    Play("wait 3");
    EXPECT_EQ(Status("state"), "FreeTimeBeforeWin");
    Play("until state Win 0.3");
    EXPECT_EQ(Status("countdown"), countdown);
    EXPECT_EQ(Status("views"), Json({"Popup/WinPopup_MRec"}));
    EXPECT_EQ(UserData::I().GetLevelData(SecondID)->LevelStatusType, ELevelStatusType::Unlock);
}

TEST_F(GameStateTest, AStepThatWaitsForThePlayerAfterTheLastDropKeepsThePlayGoing) {
    // The first level becomes the second with a bell added and one more script step, Ring, that
    // waits for a click on it. Both boxes are full long before the tap, so only this step holds
    // back the win.
    content.Write("levels/first.json", R"({"template": "levels/second", "children": [
        {"name": "Bell", "layer": "Item", "position": [0, -4], "SpriteRenderer": {"sprite": "kit/circle"},
         "BoxCollider": {}, "SpriteButton": {"enabled": false}}],
        "overrides": {"Script": {"children": [{"name": "Ring", "active": false,
            "Step_ClickSomething": {"_items": [{"Goj": "Bell"}]}}]}}})");
    Begin();
    Pack(0);
    Pack(1);
    Play("wait 3");
    EXPECT_EQ(Status("state"), "Playing");
    Play("expect find DragControl found.size == 1");
    Play("tap SpriteButton");
    Play("until state Win 1.5");
}

TEST_F(GameStateTest, WithoutAScriptFullBoxesWin) {
    // Without GameManager, full boxes alone decide. One full box is not enough, and the win after
    // the second comes within 1.1 seconds, sooner than the three seconds the scripted level takes.
    SetManager(R"("GameManager": null, "BaseGameManager": {})");
    Begin();
    Pack(0);
    Play("wait 2");
    EXPECT_EQ(Status("state"), "Playing");
    Pack(1);
    Play("until state Win 1.1");
}

TEST_F(GameStateTest, StarsFollowTheTimeAndCheckpointsGoOutOnce) {
    struct Round {
        int seconds;
        bool addsTime;
        int stars;
    };
    // Three stars reach up to and including 180 seconds, since 181 gives two. Bought time costs
    // stars however quick the win: the first round takes 0 seconds and still earns one.
    Begin();
    // Each round beats the one before, since the record keeps the best.
    for (const Round round : {Round{0, true, 1}, Round{181, false, 2}, Round{180, false, 3}}) {
        if (round.addsTime) Flow().AddTime();
        Play("wait " + std::to_string(round.seconds));
        Win();
        EXPECT_EQ(Record().Star, round.stars);
        Play("level " + std::to_string(FirstID));
    }
    // Begin and the three restarts make four plays, of which the last is never won. The played
    // time is 0 + 181 + 180 = 361 seconds.
    EXPECT_EQ(Record().CountPlay, 4);
    EXPECT_EQ(Record().CountPlayPass, 3);
    EXPECT_EQ(UserData::I().TotalPlayedTime(), 361);
    EXPECT_THAT(Events("level_complete"),
                ElementsAre(R"({"level":1,"timeplayed":0.0})", R"({"level":1,"timeplayed":181.0})",
                            R"({"level":1,"timeplayed":180.0})"));
    EXPECT_EQ(Events("level_start").size(), 4);
    EXPECT_EQ(Events("aj_play_1_games").size(), 3);
    // The numbered checkpoints are sent for the first start and the first win only, while
    // level_start comes with each of the four plays.
    EXPECT_EQ(Events("start_level_1").size(), 1);
    EXPECT_EQ(Events("complete_level_1").size(), 1);
}

TEST_F(GameStateTest, ATimeOutOffersARevivalUntilTheTimerIsRemoved) {
    // The level lasts 3 seconds and each purchase adds 2, which sets the limits of the waits
    // below.
    options.settings.remoteConfig = {{"LevelPlayTime107", "3"}, {"TimeAdditionPerWatchAds", "2"}};
    Begin();
    UserData::I().SetRemoveTimer(0);
    Play("until state Pause 3.1");
    EXPECT_TRUE(IsOpen(MoreTime));
    Play("expect find DragControl found.size == 0");

    Flow().AddTime();
    Resume();
    // Owning a timer remover changes which popup the next time-out opens.
    UserData::I().SetRemoveTimer(1);
    EXPECT_EQ(Status("countdown"), 2);
    Play("until state Pause 2.1");
    EXPECT_TRUE(IsOpen(MoreTimeOrNoTimer));

    Resume();  // with no time bought, the offer is back at once
    EXPECT_EQ(Status("state"), "Pause");
    Play("expect find DragControl found.size == 0");

    Flow().UseRemoveTime();
    Resume();
    Play("wait 10");
    Win();
    // Only the timed play counts, 3 + 2 seconds. The 10 seconds after the timer was removed are
    // left out.
    EXPECT_EQ(UserData::I().TotalPlayedTime(), 5);
}

TEST_F(GameStateTest, TheMoveThatSpendsTheBudgetOffersChancesAndALossIsRecorded) {
    options.settings.remoteConfig = {{"MaxWrongCount", "2"}};
    Begin();
    auto& moves = GameRWActionManager::I();
    moves.ActionWrong();
    // Two moves have been made against a budget of two, yet play goes on, so a right move spends
    // nothing.
    moves.ActionRight();
    EXPECT_EQ(Status("state"), "Playing");
    moves.ActionWrong();
    // This move comes after the budget is spent, and the views below must still hold only one
    // offer.
    moves.ActionWrong();
    Play("wait 5");
    EXPECT_EQ(Status("views"), Json({"Menu/GameplayMenu", MoreChances}));
    EXPECT_EQ(Status("countdown"), 270);

    Flow().CurGameState.SetValue(EGameState::Lose);
    EXPECT_EQ(Status("views"), Json({MoreChances, Lost}));
    EXPECT_THAT(Events("level_fail"), ElementsAre(R"({"level":1,"failcount":1})"));
    // A loss leaves the second level without a record, so it is not unlocked.
    EXPECT_EQ(UserData::I().GetLevelData(SecondID), nullptr);
}

TEST_F(GameStateTest, OnlyProgressEndsTheIdleTime) {
    Begin();
    std::string heard;
    const Tracked listener;
    IdleManager::OnBeginIdle.Add(listener, [&] { heard += "begin "; });
    IdleManager::OnEndIdle.Add(listener, [&] { heard += "end "; });

    // Eight seconds with a finger held down bring no idle time. After it lifts, 3 seconds pass,
    // the 8 paused ones do not count, and 1.9 more make 4.9. The next 0.2 cross the limit of 5.
    Play("down 100,1000");
    Play("wait 8");
    Play("up");
    Play("wait 3");
    Flow().CurGameState.SetValue(EGameState::Pause);
    Play("wait 8");
    Resume();
    Play("wait 1.9");
    EXPECT_EQ(heard, "");
    Play("wait 0.2");
    EXPECT_EQ(heard, "begin ");

    // A tap on an empty spot is not progress, so the idle time neither ends nor begins anew.
    // Packing a box ends it.
    Play("tap 100,1000");
    Play("wait 8");
    EXPECT_EQ(heard, "begin ");
    Pack(0);
    EXPECT_EQ(heard, "begin end ");
    Play("wait 5.1");
    // Leaving the level ends a running idle time, and none begins in the level selection.
    Flow().BackToLevelSelection("", false);
    Play("wait 8");
    EXPECT_EQ(heard, "begin end begin end ");
}

}  // namespace
}  // namespace Testing
