/*
 * The tests play the first level to wins and losses and read what a local collector received: one
 * record for each attempt and one for each checkpoint passed. The collector's address goes into
 * the options before the launch. Uploads run on game time, so Levels has to play on before it
 * reads, and Funnel is read after it.
 */
#include "levelplay/flow/level_analytics.h"
#include "tests/support/fake_collector.h"
#include "tests/support/level_flow_test.h"

namespace Testing {
namespace {

using namespace Qelta::Game;
using testing::ElementsAre;

class LevelRecordsTest : public LevelFlowTest {
protected:
    LevelRecordsTest() {
        content.Write("UI/Popup/LosePopup_MRec.json", R"({"template": "UI/Popup/NoticePopup"})");
    }

    static void Lose() { Flow().CurGameState.SetValue(EGameState::Lose); }

    void PlayAgain() {
        Play("level " + std::to_string(FirstID));
        Play("until state Playing");
    }

    /// Plays on until that many level records have come, and for two more uploads.
    std::vector<std::string> Levels(size_t count) {
        const auto records = [&] { return collector.Records("v_sdk_level_data"); };
        // The bound of 100 tries makes a missing record fail the comparison and not hang the test.
        for (int tries = 0; tries < 100 && records().size() < count; ++tries) Play("wait 15");
        Play("wait 31");
        return Columns(records(), {"currentLevel$", "difficulty$", "status$", "playCount", "duration"});
    }

    std::vector<std::string> Funnel() const {
        return Columns(collector.Records("v_sdk_funnel_data"), {"funnelName$", "action", "priority$"});
    }

    // It lasts through both launches of a test, so it can receive what an earlier run left unsent.
    FakeCollector collector;
};

TEST_F(LevelRecordsTest, EachAttemptAndEachCheckpointReachesTheCollectorOnce) {
    options.settings.hosts.collectorUrl = collector.Url();
    Begin();
    Play("wait 20.5");
    Lose();
    for (int round = 0; round < 2; ++round) {
        PlayAgain();
        // Reported in both rounds, this must reach the funnel once, and so must the win.
        LevelAnalytics::ReportSpecialItem();
        Play("wait 2");
        Win();
    }
    PlayAgain();
    Lose();

    // The third column tells the outcomes apart: 0 for a loss before any win, 1 for the first win,
    // 2 for a later win, 3 for a loss after a win. The last is the duration in whole seconds, so
    // 20.5 becomes 20.
    EXPECT_THAT(Levels(4), ElementsAre("1 easy 0 1 20", "1 easy 1 2 2", "1 easy 2 3 2", "1 easy 3 4 0"));
    EXPECT_THAT(Funnel(), ElementsAre("new_player_progress Unlock_icon_1 5",
                                      "new_player_progress Level_1_complete_next 7"));
}

TEST_F(LevelRecordsTest, ALevelWonWithoutAnyHostAnsweringIsReportedAfterARestart) {
    // This server accepts requests but holds back its replies, so the game is left waiting and not
    // refused.
    const LoopbackServer silent([](const auto&) { return LoopbackServer::Reply{.isHeld = true}; });
    options.settings.hosts = {.collectorUrl = "http://127.0.0.1:1", .gatewayUrl = silent.Url()};
    Launch();
    Play("until state Playing 3.2");
    Win();
    Play("wait 20");

    // Assigning the whole value also sets the gateway back to its default. The win was made in the
    // first run, so its record must have outlived the restart.
    options.settings.hosts = {.collectorUrl = collector.Url()};
    Launch();
    EXPECT_THAT(Levels(1), ElementsAre("1 easy 1 1 0"));
    EXPECT_THAT(Funnel(), ElementsAre("new_player_progress Level_1_complete_next 7"));
}

}  // namespace
}  // namespace Testing
