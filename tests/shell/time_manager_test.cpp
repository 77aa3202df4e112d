/*
 * Writes the time manager's events into one string as they come, lets the world run, and compares
 * the string. `HeardIn` empties it on return, so an expectation sees just what came since the call
 * before. The play clock and the online time are read from the manager itself.
 */
#include "shell/player/time_manager.h"

#include "levelplay/flow/general_game_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/world_test.h"
#include "tools/playtest/frames.h"

namespace Qelta::Game {
namespace {

class TimeManagerTest : public Testing::WorldTest {
protected:
    TimeManagerTest() {
        TimeManager::OnTimeChanged.Add(clocks, [this](float left) { heard += fmt::format("{} ", left); });
        TimeManager::OnTimeAdded.Add(clocks, [this](float added) { heard += fmt::format("+{} ", added); });
        TimeManager::OnTimeEnded.Add(clocks, [this] { heard += "end "; });
    }

    /// The events since the last call, up to `seconds` from now.
    std::string HeardIn(double seconds) {
        RunSeconds(seconds);
        return std::exchange(heard, "");
    }

    TimeManager& clocks = TimeManager::I();
    std::string heard;
};

TEST_F(TimeManagerTest, TheEndFollowsTheLastTickAtOnceAndOnlyARefreshUndoesIt) {
    clocks.InitTimer(2);
    EXPECT_EQ(HeardIn(0), "2 ");
    EXPECT_EQ(HeardIn(1.5), "1 ");
    EXPECT_EQ(HeardIn(0.5), "0 end ");

    clocks.AddTime(30);
    EXPECT_EQ(HeardIn(3), "+30 ");
    clocks.RefreshTimer();
    clocks.RefreshTimer();
    EXPECT_EQ(HeardIn(1), "30 29 ");
    // 2 s of countdown, 3 s after its end and 1 s after the refresh: the play clock ran on at
    // zero.
    EXPECT_EQ(clocks.GetPlayTime(), 6);

    clocks.StopTimer();
    EXPECT_EQ(HeardIn(3), "");
    EXPECT_EQ(clocks.GetPlayTime(), 6);
}

TEST_F(TimeManagerTest, APauseSkipsTicksButThePlayClockGoesOn) {
    clocks.InitTimer(5);
    clocks.PauseTimer(true);
    EXPECT_EQ(HeardIn(2.5), "5 ");
    clocks.PauseTimer(false);
    clocks.AddTime(30);
    // 5 stood still for 2.5 s and became 35; the tick at 3 s makes it 34.
    EXPECT_EQ(HeardIn(0.5), "+30 34 ");
    EXPECT_EQ(clocks.GetPlayTime(), 3);

    clocks.PauseTimer(true);
    clocks.InitTimer(9);
    EXPECT_EQ(HeardIn(1), "9 8 ");
    EXPECT_EQ(clocks.GetPlayTime(), 1);
}

TEST_F(TimeManagerTest, ARemovedTimerStandsStill) {
    clocks.InitTimer(2);
    GeneralGameManager::I().RemoveTimerUsed = true;
    EXPECT_EQ(HeardIn(5), "2 ");
}

TEST_F(TimeManagerTest, OnlyOneCountdownEverRuns) {
    // Added after the fixture's handler, so "end" is heard before "+2 2". It restarts the
    // countdown from within its end; a second countdown beside it would put extra ticks into the
    // strings below.
    TimeManager::OnTimeEnded.Add(clocks, [this] {
        clocks.AddTime(2);
        clocks.RefreshTimer();
    });
    clocks.InitTimer(0);
    EXPECT_EQ(HeardIn(0), "0 end +2 2 ");
    EXPECT_EQ(HeardIn(3), "1 0 end +2 2 1 ");

    clocks.StartTimer(7);
    EXPECT_EQ(HeardIn(1), "7 6 ");
    clocks.StopTimer();
    EXPECT_EQ(HeardIn(2), "");
}

TEST_F(TimeManagerTest, OnlineTimeIsRealTimeInTheForeground) {
    UserData::I().SetTotalOnlinePlayTime(100);
    clocks.InitTimer(5);
    Time().SetScale(0);
    EXPECT_EQ(HeardIn(2), "5 ");
    Playtest::StayInBackground(600);
    RunSeconds(1);
    world->SetFocused(false);
    RunSeconds(4);
    // 100 stored, 2 s at time scale 0 and 1 s after the return. The 600 s in the background and
    // the 4 s without focus don't count.
    EXPECT_NEAR(clocks.RealTimeOnlineDuration(), 103, 0.01);

    world->SetFocused(true);
    clocks.ResetOnlineRewardTimer();
    RunSeconds(1);
    EXPECT_NEAR(clocks.RealTimeOnlineDuration(), 1, 0.01);
}

}  // namespace
}  // namespace Qelta::Game
