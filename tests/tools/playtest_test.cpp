/*
 * Drives the workbench scene with text commands and checks how targets resolve, what a refused
 * command says, and how the toy, the clocks and the app events behave. The fixture launches the
 * scene anew for each test. Expected failures go through the session's Answer, whose JSON carries
 * the reason under "error".
 */
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tests/support/game_test.h"
#include "tests/workbench/workbench.h"
#include "tools/playtest/target.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class PlaytestTest : public Testing::GameTest {
protected:
    PlaytestTest() {
        // The registry must know Toy before Launch, since the scene holds one and the game's own
        // types lack it.
        options.types = &Testing::WorkbenchTypes();
        options.scene = "Workbench";
        Launch();
        Play("wait 0.1");
    }
};

TEST_F(PlaytestTest, TargetsFollowClassesIndicesAndFields) {
    // Indices count from zero, and a field leads on to the object it refers to: the toy rests at
    // 290,960, but Toy._basket gives 790,960.
    const std::pair<const char*, Vec2> cases[] = {
        {"12,34.5", {12, 34.5}},
        {"Toy", {290, 960}},
        {"Collider[1]", {290, 960}},
        {"Toy._basket", {790, 960}},
        {"SpriteRenderer[1]._basket", {790, 960}},
        {"Selectable", {540, 1630}},
    };
    for (const auto& [target, point] : cases) {
        EXPECT_LT(glm::distance(Playtest::Locate(target), point), 0.01f) << target;
    }
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"wait", "usage: wait SECONDS"},
        {"up 1", "usage"},
        {"wait -1", "not a number"},
        {"wait nan", "not a number"},
        {"tap Toys", "no class Toys"},
        {"tap Slider", "no Slider is active"},
        {"tap Toy[1]", "no [1]"},
        {"tap Toy._box", "no field _box"},
        {"tap Toy.enabled", "no object"},
        {"scene Nowhere", "no scene Nowhere"},
        {"until scene Controls 0.1", "still \"Workbench\""},
        {"expect status scene == Controls", "but it is \"Workbench\""},
        {"expect find Toy found.0.x > 290.5", "but it is 290"},
        {"expect find Toy found.1.x > 0", "no \"1\""},
        {"expect texts texts.*.text lacks Greet", "but it is"},
    };
    for (const auto& [command, why] : cases) {
        // The rows share one session, so a refused command must leave the scene as it was: a later
        // row still expects the toy at 290. An answer without an error reads as an empty string
        // and fails the match.
        EXPECT_THAT(session->Answer(command).value("error", ""), HasSubstr(why)) << command;
    }
}

TEST_F(PlaytestTest, ADraggedToyHopsHomeOrIntoItsBasket) {
    Play("drag Toy 290,1300");
    // Checked before the wait, while the hop home has barely begun; the half second then outlasts
    // its 0.4 seconds.
    Play("expect find Toy found.0.y > 1200");
    Play("wait 0.5");
    Play("expect find Toy found.0.y ~ 960");

    // Let go over the basket but off its centre, the toy still ends at the basket's own x, 790.
    Play("drag Toy 700,900");
    Play("wait 0.5");
    Play("expect find Toy found.0.x ~ 790");
    Play("expect find SpriteRenderer found.*.path has Star");
}

/// Keeps what it is told in the preferences, which outlive the launch.
class Witness final : public Component {
    static void Note(const std::string& word) {
        auto& preferences = Service<Platform::Preferences>();
        preferences.SetString("told", preferences.GetString("told") + word + " ");
    }
    void OnAppFocus(bool isFocused) override { Note(isFocused ? "focus" : "blur"); }
    void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

TEST_F(PlaytestTest, TimeAwayMovesTheWallClockAndKeepsTheDevice) {
    Object::Create("Witness").Add<Witness>();
    const std::string id = Service<Platform::Device>().Facts().uniqueId;
    const int64_t start = Time().UnixMs();
    const double gameTime = Time().Now();

    Play("background 60");
    EXPECT_EQ(Time().Now(), gameTime);
    Play("wait 1");
    Play("relaunch 3600");

    // 60 s in the background, 1 s of play and 3600 s for the relaunch make 3661 s.
    EXPECT_EQ(Time().UnixMs() - start, 3'661'000);
    // The background command gives the first four words, the relaunch the last two.
    EXPECT_EQ(Service<Platform::Preferences>().GetString("told"), "blur pause resume focus pause quit ");
    EXPECT_EQ(Service<Platform::Device>().Facts().uniqueId, id);
}

TEST_F(PlaytestTest, TheWallClockCanBeSetWhileTheGameRunsAndRealTimeGoesOn) {
    const double realTime = Time().RealNow();
    Play("clock 2020-01-01T00:00:00Z");
    EXPECT_EQ(Time().UnixMs(), 1'577'836'800'000);
    Play("wait 1");
    EXPECT_EQ(Time().UnixMs(), 1'577'836'801'000);
    EXPECT_NEAR(Time().RealNow() - realTime, 1, 1e-9);
}

}  // namespace
