/*
 * Exercises the Animator on a small frog whose states are written as JSON in each test. Make
 * spawns the frog, with a leg that can move and a hat that starts hidden. The tests then play
 * states or set triggers, run the world for some seconds or frames, and look at the objects the
 * tracks write to. They cover blending, transitions, restoring, restarting, events, copies and the
 * reports on broken states.
 */
#include "engine/animation/animator.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Tolerance = 1e-3f;

struct AnimatorTest : Testing::WorldTest {
    // Both arguments are pasted into the JSON as they are: `states` is a whole value, while `more`
    // adds fields after it and so must begin with a comma. The doubled braces are plain braces to
    // fmt.
    Animator& Make(std::string_view states, std::string_view more = "") {
        return Spawn(fmt::format(R"({{"name": "Frog", "Animator": {{"states": {} {}}},
            "children": [{{"name": "Leg", "position": [1, 0, 5]}}, {{"name": "Hat", "active": false}}]}})",
                                 states, more))
            .Get<Animator>();
    }
    // Finds the leg by name, so it suits a world with one frog. The test with a copy goes through
    // FindChild instead.
    static float LegX() { return Named("Leg").LocalPosition().x; }
};

TEST_F(AnimatorTest, BlendsWhatItCanAndStepsTheRest) {
    Animator& frog = Make(R"({"Jump": {"ease": "Linear", "tracks": {
        "scale": [[0, 0], [1, 2, "InQuad"]], "Leg:position": [[1, [3, 0]]], "Hat:active": [[0.75, true]]}}})");
    // The key at time 0 applies at once, before a frame has run.
    EXPECT_EQ(frog.Self().LocalScale(), Vec3(0));
    RunSeconds(0.5);
    // InQuad at half time gives 2 * 0.5 * 0.5 = 0.5. The leg has no key at 0, so it starts from
    // its own x of 1 and is halfway to 3, at 2. A flag cannot blend, so the hat waits for 0.75.
    EXPECT_NEAR(frog.Self().LocalScale().x, 0.5f, Tolerance);
    EXPECT_NEAR(LegX(), 2, Tolerance);
    EXPECT_FALSE(Named("Hat").IsActive());
    RunSeconds(0.5);
    // A position of two numbers leaves z alone, so the 5 remains.
    EXPECT_EQ(Named("Leg").LocalPosition(), Vec3(3, 0, 5));
    EXPECT_TRUE(Named("Hat").IsActive());
    EXPECT_TRUE(frog.IsFinished());

    // A finished state stops writing, so a scale set from outside stays.
    frog.Self().SetLocalScale(7);
    RunFrames();
    EXPECT_EQ(frog.Self().LocalScale(), Vec3(7));
}

TEST_F(AnimatorTest, FollowsTriggersFlagsAndIntegers) {
    Animator& frog = Make(R"({"Idle": {"on": {"Go isFast=true": "Run", "Mood>1": "Sulk"}},
        "Run": {"length": 1, "loop": true, "on": {"isFast=false": "Idle"}},
        "Sulk": {"on": {"Mood=0": "Idle"}},
        "Jump": {"when": "Jump", "length": 0.5, "then": "Idle"}})");
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return frog.CurrentState();
    };
    frog.SetTrigger("Go");
    // The transition needs both the trigger and the flag. Go is kept while isFast is false and
    // takes effect once the flag turns true.
    EXPECT_EQ(stateAfter(0.1), "Idle");
    frog.SetFlag("isFast", true);
    EXPECT_EQ(stateAfter(2), "Run");
    // Jump has its own `when`, so it can begin from Run, which lists no way to it. After 0.5 s it
    // goes to Idle; isFast is still true, but Go is spent, so Run does not follow.
    frog.SetTrigger("Jump");
    EXPECT_EQ(stateAfter(0.4), "Jump");
    EXPECT_EQ(stateAfter(0.2), "Idle") << "both triggers are used up";
    frog.SetTrigger("Jump");
    frog.ResetTrigger("Jump");
    frog.SetInteger("Mood", 2);
    EXPECT_EQ(stateAfter(0.1), "Sulk");

    const Testing::CapturedErrors errors;
    // Mood is an integer here, so it cannot be set as a trigger. Neither this nor an unknown state
    // throws; each leaves one error line.
    frog.SetTrigger("Mood");
    frog.Play("Swim");
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("Mood"), HasSubstr("Swim")));
}

TEST_F(AnimatorTest, PutsBackWhatAStateChangedUnlessItStays) {
    Animator& frog = Make(R"({"Idle": {"blend": 1}, "Kick": {"tracks": {"Leg:position": [5, 0]}},
        "Step": {"stays": true, "tracks": {"Leg:position": [9, 0]}}})");
    frog.Play("Kick");
    frog.Play("Idle");
    RunSeconds(0.5);
    // Idle takes 1 s to blend back from 5 to 1, so the leg is at 3 halfway. Kick counts although
    // no frame ran between the two calls.
    EXPECT_NEAR(LegX(), 3, Tolerance);
    RunSeconds(0.6);
    EXPECT_EQ(LegX(), 1);
    frog.Play("Step");
    frog.Play("Idle");
    // Step is marked `stays`, so Idle restores nothing, even long after its blend is over.
    RunSeconds(2);
    EXPECT_EQ(LegX(), 9);
}

TEST_F(AnimatorTest, StartsOverWhenEnabledAndCanIgnoreTheTimeScale) {
    Animator& frog =
        Make(R"({"Shut": {}, "Open": {"ease": "Linear", "tracks": {"Leg:position": [[1, [2, 0]]]}}})",
             R"(, "start": "Open", "realTime": true)");
    // With the scale at 0 ordinary time stands still, yet the leg gets halfway from 1 to 2.
    Time().SetScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(LegX(), 1.5f, Tolerance);
    frog.Self().SetActive(false);
    frog.Self().SetActive(true);
    // Enabling starts the state over and puts the leg back without waiting for a frame.
    EXPECT_EQ(LegX(), 1);
    frog.Self().SetActive(false);
    // A state chosen while the object is off is kept when it comes on, instead of the `start`
    // state.
    frog.Play("Shut");
    frog.Self().SetActive(true);
    EXPECT_EQ(frog.CurrentState(), "Shut");
}

TEST_F(AnimatorTest, EventsComeInEveryLoopAndMayEndTheState) {
    Animator& frog = Make(R"({
        "Eat": {"loop": true, "events": [{"at": 0.5, "do": [{"target": "Hat", "call": "SetActive", "value": true}]}]},
        "Leave": {"events": [{"at": 0.1, "do": [{"target": ".", "call": "SetActive", "value": false}]},
                             {"at": 0.1, "do": [{"target": "Hat", "call": "Destroy"}]}]}})");
    const Ref<Object> hat = Named("Hat");
    for (int loop = 0; loop < 3; ++loop) {
        // The event at 0.5 fires on the 30th frame. The loop is as long as its last event, so the
        // next one comes 30 frames later; the hat is hidden again each time to make that visible.
        RunFrames(29);
        EXPECT_FALSE(hat->IsActive());
        RunFrames();
        EXPECT_TRUE(hat->IsActive());
        hat->SetActive(false);
    }
    frog.Play("Leave");
    RunSeconds(1);
    EXPECT_FALSE(frog.Self().IsActive());
    // The first event switches the frog off, so the second one, due at the same moment, is not run
    // and the hat is not destroyed.
    EXPECT_TRUE(hat);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnObjectsAndSurvivesTheirLoss) {
    content.Write("hop.json", R"({"type": "SharedStates", "states": {"Idle": {},
        "Hop": {"tracks": {"Leg:position": [[1, [4, 0]]]}}}})");
    // The list lays its own states over the shared file: Hop keeps the leg track from there and
    // gains a trigger and a hat track.
    Animator& frog = Make(R"(["hop", {"Hop": {"when": "Hop", "tracks": {"Hat:active": true}}}])");
    Animator& copy = Instantiate(frog);
    copy.SetTrigger("Hop");
    RunSeconds(0.5);
    EXPECT_GT(copy.Self().FindChild("Leg")->LocalPosition().x, 2);
    EXPECT_TRUE(copy.Self().FindChild("Hat")->IsActive());
    EXPECT_EQ(frog.Self().FindChild("Leg")->LocalPosition().x, 1);
    // The leg goes away while its track is still running; the copy must carry on to its end.
    copy.Self().FindChild("Leg")->Destroy();
    RunSeconds(0.5);
    EXPECT_TRUE(copy.IsFinished());
}

TEST_F(AnimatorTest, ReportsBrokenStates) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"tracks": {"Arm:scale": 1}})", "Arm:scale"},
        {R"({"tracks": {"Leg:Image.color": "#FFFFFF"}})", "Leg:Image.color"},
        {R"({"tracks": {"Hat:active": 3}})", "true or false"},
        {R"({"tracks": {"scale": [[1, 1], [0, 2]]}})", "out of order"},
        {R"({"tracks": {"scale": [[1]]}})", "a key is"},
        {R"({"tracks": {"scale": [[2, 1]]}, "length": 1})", "beyond it"},
        {R"({"then": "Swim"})", "no state Swim"},
        {R"({"when": "Mood>high"})", "is no condition"},
        {R"({"when": "Go Go=true"})", "two kinds"},
        {R"({"events": [{"at": 0, "do": [{"target": ".", "call": "Croak"}]}]})", "no operation Croak"},
        {R"({"lenght": 1})", "no such field"}};
    for (const auto& [state, problem] : cases) {
        const Testing::CapturedErrors errors;
        // Each broken state is tried as the frog's only one. The two frames show that it is
        // reported once and not on every frame. The misspelt field in the last case is deliberate
        // input.
        Make(fmt::format(R"({{"Idle": {}}})", state));
        RunFrames(2);
        EXPECT_THAT(errors.lines,
                    ElementsAre(testing::AllOf(HasSubstr("Frog: Animator.states"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace Engine
