/*
 * Each test spawns one level's scripted object from JSON, runs the world for set times and checks
 * where the object is or what is heard. The times add up within a test, so a changed run shifts
 * the later checks. Some scripts follow real time, which the tests show by setting the time scale
 * to 0. Several also switch an object off and on, because the scripts differ in whether they start
 * again.
 */
#include <fmt/format.h>

#include "engine/audio/audio_voice.h"
#include "engine/world/clock.h"
#include "framework/audio/sound_so.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

class LevelScriptsTest : public WorldTest {
protected:
    static float X(std::string_view name) { return Named(name).Position().x; }
};

TEST_F(LevelScriptsTest, TheFrogHopsInCyclesOfEighteenSeconds) {
    Spawn(R"({"name": "Frog", "position": [10, 0], "Frog": {}})");
    RunSeconds(5);
    EXPECT_NEAR(X("Frog"), 10, 0.01);
    RunSeconds(2);
    EXPECT_NEAR(X("Frog"), 0, 0.01);
    RunSeconds(2);
    EXPECT_NEAR(X("Frog"), -10, 0.01);
    RunSeconds(9);
    EXPECT_NEAR(X("Frog"), 10, 0.01);
    // This is 25 seconds in all, or 7 into the second cycle, where the first also had the frog at
    // 0.
    RunSeconds(7);
    EXPECT_NEAR(X("Frog"), 0, 0.01);

    Named("Frog").SetActive(false);
    Named("Frog").SetActive(true);
    // A cycle that simply went on would have the frog at -10 after two more seconds. It rests
    // where it was, so enabling starts a new cycle from there and does not put it back at 10.
    RunSeconds(3);
    EXPECT_NEAR(X("Frog"), 0, 0.01);
}

TEST_F(LevelScriptsTest, APlanetCrossesInItsOwnTimeFromWhereverItStarts) {
    // Despite its name, _speed is the number of seconds for a whole crossing. The path is 10 units
    // long, so a start at 0 has half of it left and takes 5 seconds.
    const std::pair<float, float> cases[] = {{-5, 10}, {0, 5}, {5, 0}};  // start, seconds to the right edge
    for (const auto& [start, seconds] : cases) {
        Object& planet = Spawn(fmt::format(
            R"({{"position": [{}, 0], "Planet": {{"_speed": 10, "_left": -5, "_right": 5}}}})", start));
        RunSeconds(seconds + 0.02);
        EXPECT_NEAR(planet.Position().x, 5, 0.05) << start;
        // The way back takes a full crossing too, whatever the start was.
        RunSeconds(10);
        EXPECT_NEAR(planet.Position().x, -5, 0.05) << start;
        planet.Destroy();
        RunFrames();
    }
}

TEST_F(LevelScriptsTest, TheDolphinLeapsOnInRealTimeWhileGameTimeStands) {
    Spawn(R"({"children": [{"name": "Marker", "position": [3, 2]}, {"name": "Fin"},
        {"name": "Sea", "Dolphin": {"_randomPosition": ["Marker"], "_goDolphin": "Fin"}}]})");
    RunFrames();
    EXPECT_NEAR(X("Fin"), 3, 0.01);
    // The fin is moved away from the only marker, so that the next leap can be seen. The same is
    // done before the second check.
    Named("Fin").SetPosition(Vec3(0));
    Time().SetScale(0);
    RunSeconds(5.1);
    EXPECT_NEAR(X("Fin"), 3, 0.01);

    Named("Sea").SetActive(false);
    Named("Fin").SetPosition(Vec3(0));
    Named("Sea").SetActive(true);
    // This is longer than the 5.1 seconds that brought a leap above, so a fin still at 0 means
    // that enabling does not start the leaps again.
    RunSeconds(6);
    EXPECT_NEAR(X("Fin"), 0, 0.01);
}

TEST_F(LevelScriptsTest, SelfMoveSlidesItsChildInAgainAndStopsForGoodWhenDisabled) {
    Object& mover = Spawn(
        R"({"name": "Cloud", "SelfMove": {"_startPosition": [-4, 0], "_endPosition": [4, 0], "_time": 1},
        "children": [{"name": "Puff"}]})");
    RunFrames();
    RunSeconds(0.5);
    EXPECT_TRUE(Named("Puff").IsActive());
    // The slide slows towards its end: halfway through the time a quarter of the 8 units is left,
    // which gives 2. An even pace would be at 0, outside the tolerance.
    EXPECT_NEAR(X("Cloud"), 4 - 8 * 0.25f, 1.2);
    RunSeconds(0.6);
    EXPECT_LT(X("Cloud"), 0);  // a second slide has begun

    // Switching it off ends the slide for good, so the position must stay exactly the same
    // afterwards.
    mover.SetActive(false);
    mover.SetActive(true);
    const float stopped = X("Cloud");
    RunSeconds(2);
    EXPECT_EQ(X("Cloud"), stopped);
}

TEST_F(LevelScriptsTest, TheCapybarasOfLevelsAreToldApartAndFollowTheirPaths) {
    // Three scripts share the name Capy, and the prefix in the key and in the call picks the right
    // one. Cue has no delay, so all three are started within the first frames.
    Spawn(R"({"children": [{"name": "A", "position": [2, 0]}, {"name": "B", "position": [-1, 3]},
        {"name": "Walker", "Animator": {"states": {"Idle": {"on": {"Move": "Walk"}}, "Walk": {"on": {"Idle": "Idle"}}}},
         "SkyGarden.Capy": {"_movePath": ["A", "B"], "_animator": "."}},
        {"name": "Pilot", "Animator": {"states": {"Idle": {"on": {"Fly": "Up"}}, "Up": {}}},
         "FlyingMachine.Capy": {"_animator": ".", "_targetX": 6, "_targetY1": 2, "_targetY2": 5}},
        {"name": "Baker", "Animator": {"states": {"Idle": {"on": {"isWalk=true isMove": "Walk"}}, "Walk": {}}},
         "CroissantAndDonut.Capy": {"animator": "."}},
        {"name": "Cue", "AutoInvokeWithDelay": {"_delay": 0, "OnInvoke": [
         {"target": "Walker", "call": "SkyGarden.Capy.StartMove"}, {"target": "Pilot", "call": "FlyingMachine.Capy.DoAction"},
         {"target": "Baker", "call": "CroissantAndDonut.Capy.Move"}]}}]})");
    RunFrames(2);
    RunSeconds(0.25);
    EXPECT_GT(Named("Walker").LocalScale().x, 0);  // facing right, to A
    RunSeconds(0.5);
    EXPECT_LT(Named("Walker").LocalScale().x, 0);  // facing left, to B
    RunSeconds(3);
    EXPECT_NEAR(X("Walker"), -1, 0.01);
    // The walker ends 1.15 above B, whose own height is 3.
    EXPECT_NEAR(Named("Walker").Position().y, 4.15, 0.01);
    EXPECT_NEAR(X("Pilot"), 6, 0.01);
    EXPECT_NEAR(Named("Pilot").Position().y, 5, 0.01);
}

TEST_F(LevelScriptsTest, ACruiseSoundWaitsItsWholeDelayAtEachEnablingThenRepeatsOrLoops) {
    Spawn(R"({"template": "templates/managers/sound_manager"})");
    const Asset<AudioClip> tap = LoadAsset<Orbkit::SoundSO>("sounds/tap")->clip;
    // Only voices playing this very clip are counted, on inactive objects too, so other sounds do
    // not disturb the numbers.
    const auto heard = [&tap] {
        return std::ranges::count_if(
            FindAllInWorld<AudioVoice>(Inactive::Include),
            [&tap](const AudioVoice* voice) { return voice->IsPlaying() && voice->Clip() == tap; });
    };

    // Once every two seconds, and the wait begins anew when it is enabled again.
    Object& horn = Spawn(
        R"({"CruiserandInsland.PlaySound": {"sfx": "sounds/tap", "delay": 2, "willDelayWhenLoop": true}})");
    Time().SetScale(0);  // real time goes on
    RunSeconds(1.9);
    EXPECT_EQ(heard(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(heard(), 1);
    // The first sound came at 2 seconds and the next is due at 4. At 3.85 the first has already
    // run out, so the count is back to 0.
    RunSeconds(1.8);  // the sound is short
    EXPECT_EQ(heard(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(heard(), 1);
    RunSeconds(0.4);
    // It is switched off and on at about 4.4 seconds. The old rhythm would sound at 6, but the new
    // wait lasts until 6.4, between the two checks that follow.
    horn.SetActive(false);
    horn.SetActive(true);
    RunSeconds(1.7);  // the next would have come by now
    EXPECT_EQ(heard(), 0);
    RunSeconds(0.35);
    EXPECT_EQ(heard(), 1);
    horn.Destroy();

    // Looping after its delay, until it is disabled.
    Object& engine = Spawn(R"({"CruiserandInsland.PlaySound": {"sfx": "sounds/tap", "delay": 1}})");
    RunSeconds(1.05);
    // The clip is much shorter than this second, so a voice still playing means that it loops.
    RunSeconds(1);
    EXPECT_EQ(heard(), 1);
    engine.SetActive(false);
    RunFrames();
    EXPECT_EQ(heard(), 0);
}

}  // namespace
}  // namespace Testing
