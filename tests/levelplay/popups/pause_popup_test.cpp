/*
 * Plays levels through script commands such as tap, wait and until, and checks how the pause and
 * hint popups stop the game and let it go on. The fixture writes the content of two levels before
 * a test calls Begin. The time scale and the pause of TimeManager are checked apart, because the
 * countdown stops at once and the scale only later.
 */
#include "levelplay/popups/pause_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/popups/hint_popup.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "tests/support/level_flow_test.h"

namespace Qelta::Game {
namespace {

constexpr auto Paused = "Popup/PausePopup_MRec";

class PausePopupTest : public Testing::LevelFlowTest {
protected:
    PausePopupTest() {
        content.Write("templates/hint.json", R"({"name": "Tidy", "rect": {"size": 100}, "Image": {}})");
        // Doubled braces come out of fmt as single ones, and {2} puts the same two icons into both
        // levels. Only the first level names a hint template, which the last test relies on.
        content.Write(
            "templates/managers/level_manager.json",
            fmt::format(R"({{"LevelManager": {{"_configs": [
            {{"ID": {0}, "SceneReference": "levels/first", {2}, "HintTemplate": "templates/hint"}},
            {{"ID": {1}, "SceneReference": "levels/second", {2}}}]}}}})",
                        FirstID, SecondID, R"("Icon": "kit/circle", "CompleteIcon": "kit/circle")"));
    }

    void Pause() {
        Play("tap GameplayMenu._pauseButton");
        Play("until view " + std::string(Paused) + " 0.1");
    }

    static float Scale() { return Engine::Time().Scale(); }
};

TEST_F(PausePopupTest, TheGameStandsStillOnlyAfterHalfASecondAndEveryWayOutLetsItGo) {
    Begin();
    Pause();
    // Within the first half second the countdown is already paused while the scale is still 1.
    // Closing now and waiting past that half second shows that the pending stop was dropped with
    // the popup.
    Play("wait 0.3");
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(TimeManager::I().IsPaused());
    Play("tap PausePopup._closeButton");
    Play("wait 0.5");
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(TimeManager::I().IsPaused());
    EXPECT_EQ(Status("state"), "Playing");

    for (const char* way : {"_closeButton", "_restartButton", "_levelSelectionButton"}) {
        SCOPED_TRACE(way);
        // Each round loads the level again, because the restart and level selection buttons leave
        // the one being played.
        Play("level " + std::to_string(FirstID));
        Play("until state Playing");
        Pause();
        Play("wait 1");
        EXPECT_EQ(Scale(), 0);
        const Engine::Json countdown = Status("countdown");
        // The script's wait goes on although the scale is 0, so an unchanged countdown shows that
        // the game really stands still.
        Play("wait 2");
        EXPECT_EQ(Status("countdown"), countdown);
        Play(std::string("tap PausePopup.") + way);
        EXPECT_EQ(Scale(), 1);
        EXPECT_FALSE(TimeManager::I().IsPaused());
    }
    Play("until scene LevelSelection");
    EXPECT_EQ(Status("ad"), false);
    // ElementsAre with one element asks for exactly one event after three rounds: closing and
    // restarting must not report a quit.
    EXPECT_THAT(Events("level_quit"), testing::ElementsAre(fmt::format(R"({{"id":{}}})", FirstID)));
}

TEST_F(PausePopupTest, TheSwitchesAreTheSettings) {
    Begin();
    Pause();
    Play("tap PausePopup._musicToogle");
    Play("tap PausePopup._sfxToogle");
    EXPECT_FALSE(SoundManager::I().MusicStatus());
    EXPECT_FALSE(SoundManager::I().SFXStatus());
    Play("tap PausePopup._closeButton");
    Pause();
    // Opening the popup a second time must not leave two of them in the world.
    Play("expect find PausePopup found.size == 1");
    // The music was switched off before the popup was reopened, so a single tap that turns it on
    // shows that the switch kept to the setting.
    Play("tap PausePopup._musicToogle");
    EXPECT_TRUE(SoundManager::I().MusicStatus());
}

TEST_F(PausePopupTest, TheHintPictureIsBuiltOnceForEachLevelAndItsClosingResumes) {
    // The first level takes over the second one's content and adds a button that opens the hint
    // picture.
    content.Write("levels/first.json", R"({"template": "levels/second", "children": [
        {"rect": {}, "Canvas": {}, "children": [{"name": "Show", "rect": {"size": 200}, "Image": {}, "Button": {},
          "HintPictureButton": {"_button": "."}}]}]})");
    Begin();
    // Inactive objects are counted too, so a hidden copy left over from an earlier opening would
    // show up.
    const auto pictures = [] {
        return std::ranges::count_if(
            Engine::FindAllInWorld<Engine::Image>(Engine::Inactive::Include),
            [](const Engine::Image* image) { return image->Self().Name() == "Tidy"; });
    };
    // The second opening must find the picture of the first, so the count stays at 1 and does not
    // grow to 2.
    for (int opening = 0; opening < 2; ++opening) {
        Play("tap HintPictureButton");
        Play("until view Popup/HintPopup 0.1");
        EXPECT_EQ(Status("state"), "Pause");
        EXPECT_EQ(pictures(), 1);
        Play("wait 0.5");
        Play("tap HintPopup._closeButton");
        EXPECT_EQ(Status("state"), "Playing");
    }
    Play("level " + std::to_string(SecondID));
    Play("until state Playing");
    // This level has no hint template. A count of 0 also shows that the first level's picture did
    // not outlive its level.
    Orbkit::UIManager::I().Open(Define::UIName::HINT_POPUP);
    Play("wait 0.1");
    EXPECT_EQ(pictures(), 0);
}

}  // namespace
}  // namespace Qelta::Game
