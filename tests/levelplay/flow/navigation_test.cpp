/*
 * These tests leave a level by each of the flow's calls and check the scene, the state and the
 * views that follow. A way out may first show an ad, then runs a transition during which the state
 * is Idle, and ends in the new scene. While one transition runs, further requests must change
 * nothing, and a win still pending in the old level must not reach the new one.
 */
#include "framework/ui/ui_manager.h"
#include "shell/player/user_data.h"
#include "shell/transitions/level_transition.h"
#include "shell/transitions/scene_transition.h"
#include "tests/support/level_flow_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Game;

using NavigationTest = LevelFlowTest;

TEST_F(NavigationTest, EachWayOutLeadsToItsScene) {
    struct Way {
        std::function<void()> take;
        const char* scene;
        const char* state;
    };
    // The ways are taken in turn, each from the scene the one before led to, so their order
    // matters. The third starts in the second level and comes round to the first.
    const Way ways[] = {
        {[] { Flow().GotoNextLevel("", false); }, "levels/second", "Playing"},
        {[] { Flow().ReplayLevel("", false); }, "levels/second", "Playing"},
        {[] { Flow().GotoNextLevel(); }, "levels/first", "Playing"},
        {[] { Flow().BackToLevelSelection("", false); }, "LevelSelection", "Idle"},
        {[] { Flow().GotoLevel(SecondID, "", {}); }, "levels/second", "Playing"},
    };
    // With no ad to show, the transition starts at once and the times below hold.
    options.settings.ads = Platform::Desktop::AdSupply::NoFill;
    Begin();
    for (const Way& way : ways) {
        way.take();
        // At 0.9 seconds the transition still covers the screen, and by 1.2 the new scene is up.
        Play("wait 0.9");
        EXPECT_EQ(Status("state"), "Idle");
        EXPECT_TRUE(IsOpen("LevelTransition_MRec"));
        Play("wait 0.3");
        EXPECT_EQ(Status("scene"), way.scene);
        EXPECT_EQ(Status("state"), way.state);
        EXPECT_EQ(Status("views"), Status("state") == "Idle" ? Json::array() : Json({"Menu/GameplayMenu"}));
    }
    // No level has this ID, so both forms of the call must leave the scene as it is.
    Flow().GotoLevel(999);
    Flow().GotoLevel(999, "", {});
    Play("wait 1.5");
    EXPECT_EQ(Status("state"), "Playing");
    EXPECT_EQ(Status("scene"), "levels/second");
}

TEST_F(NavigationTest, AnInterstitialComesFirstOnceEnoughLevelsAreWon) {
    options.settings.remoteConfig = {{"InterstitialAdWinThreshold", "0"}};
    const auto bringsAd = [&](const std::function<void()>& leave) {
        Play("wait 31");
        leave();
        Play("wait 0.1");
        const bool isAdShown = Status("ad");
        // Just after leaving, either the ad or the transition is up, never both. Closing the ad
        // must bring the transition without delay.
        EXPECT_NE(IsOpen("LevelTransition_MRec"), isAdShown);
        if (isAdShown) Play("close-ad");
        Play("until view LevelTransition 0");
        Play("wait 2");
        return isAdShown;
    };
    Begin();
    // Before the first win ReplayLevel brings no ad even when asked to, whereas GotoLevel already
    // does. After a win, the flag passed to ReplayLevel decides.
    EXPECT_FALSE(bringsAd([] { Flow().ReplayLevel("", true); }));
    EXPECT_TRUE(bringsAd([] { Flow().GotoLevel(FirstID, "", {}); }));

    Win();
    EXPECT_FALSE(bringsAd([] { Flow().ReplayLevel("", false); }));
    EXPECT_TRUE(bringsAd([] { Flow().ReplayLevel("", true); }));
    EXPECT_TRUE(bringsAd([] { Flow().GotoNextLevel("", true); }));
    EXPECT_TRUE(bringsAd([] { Flow().BackToLevelSelection("", true); }));
}

TEST_F(NavigationTest, ARequestDuringATransitionHasNoEffect) {
    // With this setting off the transition is the plain view, the same one that is opened directly
    // below.
    options.settings.remoteConfig = {{"EnableShowMRecAndBanner", "false"}};
    Begin();
    std::string finished;
    Flow().GotoLevel(FirstID, [&] { finished += "first "; });
    Play("wait 0.5");
    Flow().GotoNextLevel([&] { finished += "second "; });
    Flow().GotoNextLevel("", false);
    Flow().GotoLevel(SecondID, "", {});
    Flow().ReplayLevel("", false);
    Flow().BackToLevelSelection("", false);
    SceneTransition::Show("LevelSelection", [&] { finished += "third "; });
    // Even opening the view by hand must neither add a second one nor turn the running transition
    // towards another scene.
    Orbkit::UIManager::I().Open<LevelTransition>("LevelTransition")->Init("LevelSelection", 1);
    EXPECT_EQ(Status("views"), Json({"Menu/GameplayMenu", "LevelTransition"}));

    Play("wait 3");
    EXPECT_EQ(finished, "first ");
    EXPECT_EQ(Status("scene"), "levels/first");
    EXPECT_EQ(UserData::I().LastTimePlayLevelID(), FirstID);
    EXPECT_EQ(UserData::I().GetLevelData(SecondID), nullptr);
}

TEST_F(NavigationTest, ALevelThatHasBeenLeftIsNotWon) {
    Begin();
    Pack(0);
    Pack(1);
    // The win comes only about three seconds after the last drop, so the level is left while it is
    // still pending.
    Play("wait 2.5");
    Flow().GotoNextLevel();
    Play("wait 3");
    EXPECT_EQ(Status("state"), "Playing");
    EXPECT_EQ(UserData::I().GetCompletedLevelsCount(), 0);
}

}  // namespace
}  // namespace Testing
