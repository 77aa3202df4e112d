/*
 * Runs components that act by themselves in a simulated world: each test gets hold of one, moves
 * the frames on and checks what reached its listeners or its own object. Objects are described in
 * JSON, where an action names a target object and the method to call on it. Tests that listen add
 * the listener before the change that it should hear.
 */
#include "framework/util/components/adaptive_resolution.h"
#include "framework/util/components/internet_checker.h"
#include "framework/util/components/screenshot_handler.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using testing::ElementsAre;
using SceneUtilitiesTest = Testing::WorldTest;

// The game's time stands still, so the checks have to run on real time. Four states give three
// calls: the first true counts as a change, the second doesn't.
TEST_F(SceneUtilitiesTest, TheInternetCheckerRaisesOncePerChange) {
    std::vector<bool> heard;
    InternetChecker::OnStatusChanged.Add(InternetChecker::I(), [&](bool isUp) { heard.push_back(isUp); });
    Time().SetScale(0);
    for (const bool online : {true, true, false, true}) {
        settings.online = online;
        RunSeconds(1.1);
    }
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

// The screens' shapes are 2.22, 2, 1.33 and 1.3. Shape 2 only equals the longest minAspect, so the
// 1.7 entry applies, and its manual size gives 60. Shape 1.3 exceeds none and raises nothing.
TEST_F(SceneUtilitiesTest, AdaptsToTheLongestShapeThatTheScreenExceeds) {
    const Tracked owner;
    std::vector<long> heard;
    AdaptiveResolution::OnAdapt.Add(
        owner, [&](float, float perspective) { heard.push_back(std::lround(perspective)); });
    Screen().Resize(2400);
    Object& object = Spawn(R"({"name": "Adapter", "AdaptiveResolution": {
        "_adaptiveInfos": [{"minAspect": 1.3}, {"minAspect": 1.7, "manualSetSize": true}, {"minAspect": 2}],
        "OnAdaptOrthoSize": [{"target": "Adapter", "call": "SetScale"}]}})");
    EXPECT_FLOAT_EQ(object.LocalScale().x, 12.5f);

    for (const Vec2 screen : {Vec2(1080, 2400), {1080, 2160}, {1536, 2048}, {1000, 1300}}) {
        object.Get<AdaptiveResolution>().AdaptTo(screen);
    }
    EXPECT_THAT(heard, ElementsAre(75, 60, 45));
}

// Switching the object off drops the 0.6 seconds already waited. After 0.9 more the call is still
// due, though 1.5 have passed in all; it comes within 1.1 of the new start.
TEST_F(SceneUtilitiesTest, ADelayedCallEndsWithItsObjectAndBeginsAnew) {
    Object& timer = Spawn(R"({"name": "Timer", "AutoInvokeWithDelay": {"_delay": 1, "_useRealtime": true,
        "OnInvoke": [{"target": "Timer", "call": "SetActive", "value": false}]}})");
    Time().SetScale(0);
    RunSeconds(0.6);
    timer.SetActive(false);
    timer.SetActive(true);
    RunSeconds(0.9);
    EXPECT_TRUE(timer.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(SceneUtilitiesTest, ParticlesThatRunOutMakeTheirCall) {
    const Ref puff = Spawn(R"({"name": "Puff", "ParticleSystem": {"sprites": ["emoji:star@32"], "burst": 3},
        "ParticleSystemCallback": {"EventOnParticleSystemStopped": [{"target": "Puff", "call": "Destroy"}]}})");
    RunFrames(5);
    EXPECT_TRUE(puff);
    EXPECT_TRUE(RunUntil([&] { return !puff; }));
}

TEST_F(SceneUtilitiesTest, AScreenshotIsNamedAfterItsSizeAndTime) {
    auto& handler = Spawn(R"({"name": "Eye", "Camera": {"background": "#FF0000"},
        "ScreenshotHandler": {"targetCamera": "Eye", "resolutionWidth": 8, "resolutionHeight": 4}})")
                        .Get<ScreenshotHandler>();
    const std::string name = handler.TakeRenderTextureScreenshot();
    EXPECT_THAT(name, testing::MatchesRegex(R"(Screenshot/screenshot_8x4_2026-03-0._..-..-00\.png)"));
    const Picture picture = Picture::FromPng(Service<Platform::Files>().Read(name).value());
    EXPECT_EQ(picture.Size(), PixelSize(8, 4));
    EXPECT_EQ(picture.At(1, 1), Pixel({255, 0, 0, 255}));

    // A failed write is reported by an empty name, not by an exception.
    fileFaults.Arm(1);
    EXPECT_EQ(handler.TakeRenderTextureScreenshot(), "");
}

}  // namespace
}  // namespace Orbkit
