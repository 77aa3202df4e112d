#include <filesystem>

#include "shell/player/user_data.h"
#include "shell/transitions/scene_transition.h"
#include "tests/support/level_flow_test.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

using namespace Qelta::Game;

using StartUpTest = LevelFlowTest;

TEST_F(StartUpTest, TheBarLeadsANewPlayerIntoTheFirstLevelAndAReturningOneHome) {
    for (const std::string scene : {"levels/first", "LevelSelection"}) {
        Launch();
        Play("expect texts texts.*.text has 0%");
        Play("wait 2.95");
        EXPECT_EQ(Status("scene"), "Initialize");
        Play("until scene " + scene + " 0.2");
        EXPECT_EQ(UserData::I().LastTimePlayLevelID(), FirstID);
    }
    EXPECT_EQ(UserData::I().LoginCount(), 2);
}

TEST_F(StartUpTest, WithoutAHomeScreenAReturningPlayerGoesOnWithTheCurrentLevelAndNoWayLeadsHome) {
    // The game's content less its home screen: links to all of it but that one scene.
    namespace fs = std::filesystem;
    const TempFolder bare;
    for (const fs::directory_entry& entry : fs::directory_iterator(options.contentFolders.back())) {
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), fs::path(bare.Path()) / entry.path().filename());
    }
    fs::create_directory(fs::path(bare.Path()) / "scenes");
    for (const fs::directory_entry& scene :
         fs::directory_iterator(options.contentFolders.back() + "/scenes")) {
        if (scene.path().stem() != "LevelSelection")
            fs::create_symlink(scene.path(), fs::path(bare.Path()) / "scenes" / scene.path().filename());
    }
    options.contentFolders.back() = bare.Path();
    fs::remove(content.Path() + "/scenes/LevelSelection.json");
    options.settings.ads = Platform::Desktop::AdSupply::NoFill;
    Begin();
    Win();
    Play("wait 3");
    Play("tap WinPopup._homeButton");
    Flow().BackToLevelSelection("", false);
    EXPECT_EQ(Status("state"), "Win");

    // Quit before a way on is chosen: the next launch leads on to the level that the win unlocked.
    Play("relaunch 60");
    Play("until scene levels/second 3.2");
    Play("until state Playing 0.1");
    EXPECT_EQ(UserData::I().LastTimePlayLevelID(), SecondID);
    Play("relaunch 60");
    Play("until scene levels/second 3.2");
}

TEST_F(StartUpTest, TheSceneTransitionFillsItsBarEachTime) {
    Begin();
    for (const std::string scene : {"LevelSelection", "levels/first"}) {
        SceneTransition::Show(scene);
        Play("wait 0.5");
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
