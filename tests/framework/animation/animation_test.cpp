/*
 * Plays sprite, rotation, scale and position animations for set times and compares sprites, angles
 * and values with the expected ones. Several tests also switch objects off and on, because
 * stopping, holding and starting over depend on that.
 */
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/animation/frame_by_frame_animation.h"
#include "framework/animation/rotate_circle_animation.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

constexpr float Tolerance = 0.01f;

using AnimationTest = Testing::WorldTest;

float AngleOf(const Object& object) {
    // Gives a signed angle, so a turn to the other side reads as -80 and not as 280.
    return DeltaAngle(0, object.LocalAngle());
}

TEST_F(AnimationTest, FramesStayAnIntervalEachAndTheLastRemains) {
    const Object& object = Spawn(R"({"name": "Frog", "SpriteRenderer": {},
        "FrameByFrameAnimation": {"_sprites": ["fx/star", "fx/heart", "fx/ring"], "_loop": false}})");
    auto& player = object.Get<FrameByFrameAnimation>();
    const auto shown = [&] { return object.Get<SpriteRenderer>().GetSprite()->AssetName(); };
    int completions = 0;
    player.OnCompleted.Add(player, [&] { ++completions; });

    EXPECT_EQ(shown(), "fx/star");
    RunSeconds(0.3);
    // The paused second must not count. The player has then run for 0.3 + 0.25 seconds, enough for
    // the third sprite but not for its end.
    player.Pause();
    RunSeconds(1);
    EXPECT_EQ(shown(), "fx/heart");
    player.Resume();
    RunSeconds(0.25);
    EXPECT_EQ(shown(), "fx/ring");
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(shown(), "fx/ring");
    // The last sprite gets its full interval before completion is announced, which happens once.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player.IsPlaying());

    player.Init({});
    player.Play();
    RunSeconds(0.3);
    EXPECT_EQ(completions, 2) << "a step that waits for an empty player must not hang";
}

TEST_F(AnimationTest, ALoopAdvancesAtMostOneFrameAtATime) {
    const Object& object = Spawn(R"({"name": "Frog", "rect": {}, "Image": {},
        "FrameByFrameImageAnimation": {"_sprites": ["fx/star", "fx/heart", "fx/ring"], "_interval": 0.001}})");
    // The interval is much shorter than a frame, so many have passed at each step, yet no sprite
    // is skipped. After the last one the first follows.
    for (const char* expected : {"fx/heart", "fx/ring", "fx/star", "fx/heart"}) {
        RunFrames();
        EXPECT_EQ(object.Get<Image>().GetSprite()->AssetName(), expected);
    }
}

TEST_F(AnimationTest, SpinsGoTheirWayAndReturnToTheirAngle) {
    Object& steady =
        Spawn(R"({"name": "A", "rotation": 10, "RotateAnimation": {"_resetToDefaultWhenEnable": true}})");
    Object& circle =
        Spawn(R"({"name": "B", "rotation": 10, "rect": {}, "Image": {}, "RotateCircleAnimation": {}})");
    RunSeconds(2.5);
    // From 10 degrees, one has gone 90 down and the other 90 up, not counting full turns.
    EXPECT_NEAR(AngleOf(steady), -80, Tolerance);
    EXPECT_NEAR(AngleOf(circle), 100, Tolerance);

    circle.Get<RotateCircleAnimation>().RotateImage();
    circle.SetActive(false);
    steady.SetActive(false);
    RunSeconds(0.5);
    // The steady one goes back to 10 on being enabled again. The circle must be back there
    // although it stays inactive.
    steady.SetActive(true);
    EXPECT_NEAR(AngleOf(steady), 10, Tolerance);
    EXPECT_NEAR(AngleOf(circle), 10, Tolerance);
}

TEST_F(AnimationTest, ASwingGoesFromSideToSideThroughTheMiddle) {
    Object& object =
        Spawn(R"({"name": "Sign", "RotateLeftRightAnimation": {"_range": 120, "_ease": "Linear"}})");
    // The first second covers half a swing, from the middle to one side. Each later second covers
    // 120 degrees more, so a full swing takes two.
    for (const float expected : {-120.f, 0.f, 120.f, 0.f, -120.f, 0.f, 120.f}) {
        RunSeconds(1);
        EXPECT_NEAR(AngleOf(object), expected, Tolerance);
    }
    // The angle is held while inactive; a swing that went on would be at 0 after this second.
    object.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(AngleOf(object), 120, Tolerance);
}

TEST_F(AnimationTest, BreathingAndSlidingStartOverWhenEnabled) {
    Object& breath = Spawn(R"({"name": "A", "ScaleAnimation": {}})");
    Object& slide = Spawn(R"({"name": "B", "rect": {},
        "AnchoredPositionAnimation": {"_fromPosition": [10, 0], "_toPosition": [50, 0]}})");
    // The second round finds the starting values only if switching off and on has reset both
    // animations.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(breath.LocalScale(), Vec3(0.95f));
        EXPECT_EQ(slide.GetRect().AnchoredPosition().x, 10);
        RunSeconds(1.25);
        EXPECT_NEAR(breath.LocalScale().x, 0.9875f, 1e-4f);
        // Three quarters of the way: 10 + 0.75 * (50 - 10) = 40.
        EXPECT_NEAR(slide.GetRect().AnchoredPosition().x, 40, Tolerance);
        for (Object* object : {&breath, &slide}) {
            object->SetActive(false);
            object->SetActive(true);
        }
    }
}

}  // namespace
}  // namespace Qelta::Game
