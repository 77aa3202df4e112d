
/*
 * Checks the ways into a scene: the start-up bar, the transition between scenes and a level that
 * brings its own managers. Timing is tested by looking shortly before and after the expected
 * moment.
 */
#include "shell/player/user_data.h"
#include "shell/transitions/scene_transition.h"
#include "tests/support/level_flow_test.h"

namespace Testing {
namespace {

using namespace Qelta::Game;

using StartUpTest = LevelFlowTest;

TEST_F(StartUpTest, TheBarLeadsANewPlayerIntoTheFirstLevelAndAReturningOneHome) {
    // Both launches share one save, so the first is a new player's and the second a returning
    // one's.
    for (const std::string scene : {"levels/first", "LevelSelection"}) {
        Launch();
        Play("expect texts texts.*.text has 0%");
        // The start-up scene must still be there at 2.95 seconds and be gone within the next 0.2.
        Play("wait 2.95");
        EXPECT_EQ(Status("scene"), "Initialize");
        Play("until scene " + scene + " 0.2");
        EXPECT_EQ(UserData::I().LastTimePlayLevelID(), FirstID);
    }
    EXPECT_EQ(UserData::I().LoginCount(), 2);
}

TEST_F(StartUpTest, TheSceneTransitionFillsItsBarEachTime) {
    Begin();
    for (const std::string scene : {"LevelSelection", "levels/first"}) {
        SceneTransition::Show(scene);
        Play("wait 0.5");
        // Half a second in, the bar is about half full, and each new transition has to fill it
        // afresh.
        EXPECT_NEAR(Play("find Slider")["found"][0]["fields"]["value"].get<float>(), 0.5f, 0.05f);
        Play("until scene " + scene + " 0.6");
        Play("wait 0.1");
        EXPECT_FALSE(IsOpen("SceneTransition_MRec"));
    }
}

TEST_F(StartUpTest, ALevelCanBringUpWhatItNeedsByItself) {
    content.Write("levels/alone.json", R"({"template": "levels/first", "children": [
        {"template": "templates/managers/ui_manager"}, {"template": "templates/managers/sound_manager"},
        {"template": "templates/managers/level_manager"}, {"template": "templates/managers/vfx_manager"},
        {"InittializeDataForTest": {}}]})");
    options.scene = "levels/alone";
    Begin();
    EXPECT_TRUE(IsOpen("Menu/GameplayMenu"));
    Win();
}

}  // namespace
}  // namespace Testing
