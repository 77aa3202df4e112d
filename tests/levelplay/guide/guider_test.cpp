#include "levelplay/guide/guider.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/fake_collector.h"
#include "tests/support/game_test.h"

namespace Qelta::Game {
namespace {

/// The real first level, with its guide.
class GuiderTest : public Testing::GameTest {
protected:
    /// Asks that so many things have come out of the package. The wardrobe's key and three pieces of packing
    /// paper lie about from the start.
    void ExpectOut(int count) {
        Play(fmt::format("expect find ItemDragIntoBoxController found.size == {}", count + 4));
    }

    GuiderTest() { content.Write("scenes/LevelSelection.json", "{}"); }

    /// Plays the first level again from its start, with the lesson that far.
    void Replay(int step) {
        UserData::I().SetTutorialStep(step);
        Play("level 1");
        Play("until state Playing 5");
        Play("wait 1.3");
    }

    void Unpack() {
        Play("tap Guider._closedBox");
        Play("wait 0.6");
        Play("tap Guider._packageBox");
        Play("wait 1");
    }
};

TEST_F(GuiderTest, APlayerWithoutTheBoosterIsGivenOneForItsPart) {
    Launch();
    Play("until state Playing 10");
    UserData::I().SetHint(0);
    Replay(1);
    Unpack();
    Play("wait 3.5");
    EXPECT_EQ(UserData::I().Hint(), 1);
    Play("tap HintItem.button");
    Play("wait 1.5");
    EXPECT_EQ(UserData::I().Hint(), 0);
    EXPECT_EQ(UserData::I().TutorialStep(), 2);
    Play("tidy");
}

TEST_F(GuiderTest, QuickTapsOnThePackageThrowOutOnlyTheFirstItemUntilItIsPutAway) {
    Launch();
    Play("until state Playing 10");
    Play("wait 7.3");
    Play("tap Guider._closedBox");
    Play("wait 0.6");
    // While the first item is still in the air, before it has been announced.
    for (int tap = 0; tap < 3; ++tap) {
        Play("tap Guider._packageBox");
        Play("wait 0.1");
    }
    Play("wait 2.5");
    ExpectOut(1);
    Play("drag Guider._fistItemDragIntoBox Guider._fistItemDragIntoBox._box 0.3");
    Play("wait 2");
    Play("tap Guider._topButton");
    Play("wait 0.5");
    Play("tap Guider._packageBox");
    Play("wait 1");
    ExpectOut(2);
}

TEST_F(GuiderTest, ThingsStillInTheAirWhenTheHintIsDueDoNotLetTheSceneGo) {
    Launch();
    Play("until state Playing 10");
    Play("wait 7.3");
    Play("tap Guider._closedBox");
    Play("wait 0.6");
    Play("tap Guider._packageBox");
    Play("wait 2.6");
    Play("drag Guider._fistItemDragIntoBox Guider._fistItemDragIntoBox._box 0.3");
    Play("wait 2");
    Play("tap Guider._topButton");
    Play("wait 0.5");
    // Five out and one put away; the sixth is due to bring the hint, and two more follow it at once.
    for (int tap = 0; tap < 4; ++tap) {
        Play("tap Guider._packageBox");
        Play("wait 0.7");
    }
    for (int tap = 0; tap < 3; ++tap) {
        Play("tap Guider._packageBox");
        Play("wait 0.05");
    }
    Play("wait 4");
    ExpectOut(8);
    EXPECT_TRUE(TimeManager::I().IsPaused());
    Play("tap Guider._packageBox");
    Play("wait 1");
    ExpectOut(8);
    Play("tap HintItem.button");
    Play("wait 1.5");
    EXPECT_EQ(UserData::I().TutorialStep(), 2);
    EXPECT_FALSE(TimeManager::I().IsPaused());
    Play("tidy");
}

TEST_F(GuiderTest, APauseDuringAPartLetsTheCountdownGoAndThePartStillEnds) {
    Launch();
    Play("until state Playing 10");
    Replay(1);
    Unpack();
    Play("wait 1");
    EXPECT_TRUE(TimeManager::I().IsPaused());
    Play("tap GameplayMenu._pauseButton");
    Play("wait 1");
    Play("tap PausePopup._closeButton");
    Play("wait 2.5");
    EXPECT_FALSE(TimeManager::I().IsPaused());
    Play("tap HintItem.button");
    Play("wait 1.5");
    EXPECT_EQ(UserData::I().TutorialStep(), 2);
    // The scene is free again.
    Play("tidy");
}

TEST_F(GuiderTest, TheLevelLeftInAPartLeavesTheBoostersAsTheMenuHadThem) {
    Launch();
    Play("until state Playing 10");
    Replay(2);
    Unpack();
    Play("tidy");
    Play("tap Guider._packageBox");
    Play("wait 1.6");  // the compass's part is being presented
    Play("expect find CompassItem found.size == 1");
    Replay(3);
    Play("expect find BaseItem found.size == 0");
    Play("level 2");
    Play("until view Popup/StartLevelGiftPopup 5");
    CloseGiftNotice();
    Play("until state Playing 5");
    Play("expect find BaseItem found.size == 3");
    EXPECT_FALSE(TimeManager::I().IsPaused());
}

TEST_F(GuiderTest, TheLessonsFiveStepsReachThePublisherOnceEachAndInOrder) {
    Testing::FakeCollector collector;
    options.settings.hosts.collectorUrl = collector.Url();
    Launch();
    Play("until state Playing 10");
    Play("solve");
    EXPECT_EQ(UserData::I().TutorialStep(), Guider::StepComplete);
    Play("level 1");
    Play("until state Playing 5");
    Play("solve");
    Play("wait 31");
    EXPECT_THAT(Testing::Columns(collector.Records("v_sdk_funnel_data"), {"action", "priority$"}),
                testing::ElementsAre("Tut_click_the_box 1", "Tut_drag_object 2", "Tut_booster_hint 3",
                                     "Tut_booster_compass 4", "Tut_booster_snowflake 5", "Unlock_icon_1 5",
                                     "Level_1_complete_next 7"));
}

}  // namespace
}  // namespace Qelta::Game
