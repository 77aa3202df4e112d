/*
 * Circles a simulated finger around a knob and checks the turning, its limits, completion at an
 * angle and mixing by stirring. BuildKnob makes the scene, Press touches at the current finger
 * angle, and Sweep moves on from there. That angle is kept after FingerUp, so a second Press
 * starts where the last Sweep ended.
 */
#include "framework/util/math/math_utils.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class RotationTest : public ToolTest {
protected:
    void BuildKnob(std::string_view members) {
        Build(fmt::format(R"({{"name": "Turning", "DragToRotateControl": {{"_layerMask": "all"}}}},
            {{"template": "thing", "name": "Flour", "position": [4, 4]}},
            {{"template": "thing", "name": "Dough", "position": [4, 4]}},
            {{"template": "thing", "name": "Knob", "BoxCollider": {{"size": 4}}, {}}})",
                          members));
    }

    void Press() { FingerDown(OnRim()); }

    // Needs a multiple of 10: with another value the angle steps past end and the loop does not
    // stop there. The small steps also tell a turn of 540 degrees from one of 180, which ends at
    // the same point.
    void Sweep(int degrees) {
        for (const int end = _fingerAngle + degrees; _fingerAngle != end;) {
            _fingerAngle += degrees > 0 ? 10 : -10;
            FingerMove(OnRim());
        }
    }

    static float Angle() { return Named("Knob").EulerAngles().z; }

private:
    Vec2 OnRim() const {
        return OnScreen(Orbkit::MathUtils::DirectionFromAngle2D(static_cast<float>(_fingerAngle)));
    }

    int _fingerAngle = 0;
};

TEST_F(RotationTest, TurnsByHalfTheSweepWithinItsLimits) {
    BuildKnob(R"("rotation": 350, "ItemDragToRotate": {"_limitAngle": true, "_minAngle": -30, "_maxAngle": 30,
                                                       "_sfxDragging": "sounds/stir"})");
    float reported = 0;
    The<ItemDragToRotate>("Knob").OnDragging.Add(Named("Knob"), [&](float degrees) { reported += degrees; });

    Press();
    // Half of -120 would take the knob from 350, or -10, to -70, but it stops at -30, which reads
    // as 330. OnDragging reports just the 20 degrees really turned. The overshoot is not stored:
    // 90 back gives -30 + 45 = 15.
    Sweep(-120);
    EXPECT_NEAR(Angle(), 330, 0.01);
    EXPECT_NEAR(reported, -20, 0.01);
    Sweep(90);
    EXPECT_NEAR(Angle(), 15, 0.01);
    EXPECT_EQ(SoundsPlaying(), 1);
    FingerUp();
    EXPECT_EQ(SoundsPlaying(), 0);

    The<ItemDragToRotate>("Knob").SetCanDrag(false);
    Press();
    Sweep(-40);
    EXPECT_NEAR(Angle(), 15, 0.01);
}

TEST_F(RotationTest, AnAngleCountsOnlyAtTheReleaseAndDoesNotWrap) {
    BuildKnob(R"("rotation": 40, "ItemDragToRotate": {}, "ItemRotateToAngle": {"_threshold": 10})");
    const auto& tap = The<ItemRotateToAngle>("Knob");
    Press();
    // From 40 to -5 the knob passes 5, the angle that completes below, but is not released there.
    // The release at 355 is not taken as -5.
    Sweep(-90);
    FingerUp();
    EXPECT_NEAR(Angle(), 355, 0.01);
    EXPECT_FALSE(tap.IsCompleted());

    Press();
    Sweep(20);
    FingerUp();
    EXPECT_TRUE(tap.IsCompleted());
}

TEST_F(RotationTest, StirringCountsBothWaysAndCanStartOver) {
    BuildKnob(
        R"("ItemDragToRotate": {"_rotateSpeed": 1}, "ItemRotateToMix": {"_ingredients": ["Flour"], "_results": ["Dough"]},
        "children": [{"name": "Step", "active": false, "ItemRotateToMixSetter": {"_item": "Knob", "_ingredients": ["Dough"]}}])");
    auto& mix = The<ItemRotateToMix>("Knob");
    Note(mix.OnCompleted, "mixed");
    Note(mix.OnCompletedAtEndDrag, "let go");

    Press();
    // 540 degrees give 0.75, so a full mix takes 720. Turning back adds to the count: 540 + 220 =
    // 760 completes it before the finger lifts.
    Sweep(540);
    EXPECT_NEAR(AlphaOf("Flour"), 0.25, 0.01);
    EXPECT_NEAR(AlphaOf("Dough"), 0.75, 0.01);
    Sweep(-220);
    EXPECT_THAT(heard, ElementsAre("mixed"));
    EXPECT_FALSE(Named("Flour").IsActive());
    FingerUp();
    EXPECT_THAT(heard, ElementsAre("mixed", "let go"));

    // Activating the setter gives new ingredients and a fresh count: 180 of 720 degrees leaves
    // Dough at 0.75.
    Named("Step").SetActive(true);
    Press();
    Sweep(180);
    EXPECT_NEAR(AlphaOf("Dough"), 0.75, 0.01);
}

}  // namespace
}  // namespace Testing
