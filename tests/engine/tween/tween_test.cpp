/*
 * Checks easing curves, single tweens and sequences, as game time is advanced by whole frames. The
 * fixture keeps two objects apart: the box is what tweens move, and the owner is whose life the
 * callbacks and sequences hang on. Callbacks made by Note() add words to a list, which shows
 * whether they ran and in what order. Tweens run without their handle being kept; a test keeps one
 * to ask about it or end it.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float Tolerance = 1e-3f;

struct TweenTest : Testing::WorldTest {
    Tween Slide(float to, float seconds) {
        return Tweens::LocalMoveX(*box, to, seconds).SetEase(Ease::Linear);
    }
    float X() const { return box->LocalPosition().x; }
    auto Note(std::string what) {
        // The word is copied into the callback, which runs long after Note() has returned.
        return [this, what] { notes.push_back(what); };
    }

    Ref<Object> box = Object::Create("Box");
    Ref<Object> owner = Object::Create("Owner");
    std::vector<std::string> notes;
};

TEST(Ease, EachNameHasItsCurve) {
    // The Back curves leave the range from 0 to 1, and OutBounce touches 1 for the first time at
    // 4/11, well before its end.
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::Linear, 0.3, 0.3},        {Ease::InQuad, 0.5, 0.25},    {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutSine, 0.25, 0.1464}, {Ease::OutCubic, 0.5, 0.875}, {Ease::InOutCubic, 0.75, 0.9375},
        {Ease::InBack, 0.5, -0.0877},    {Ease::OutBack, 0.5, 1.0877}, {Ease::OutBounce, 4 / 11., 1},
        {Ease::InOutBounce, 0.5, 0.5},   {Ease::OutElastic, 1, 1}};
    for (const auto& [ease, time, expected] : cases)
        EXPECT_NEAR(Eased(ease, time), expected, Tolerance) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEndsExactlyOnTime) {
    // The start is read when the delay ends, at 0.5 s, so the move to x = 2 made at 0.25 s counts.
    // At 1 s half the tween has passed and the default ease has covered three quarters: 2 + 8 *
    // 0.75 = 8. At 1.5 s it must be exactly 10.
    const Tween tween = Tweens::MoveX(*box, 10, 1)
                            .SetDelay(0.5f)
                            .OnStart(*owner, Note("start"))
                            .OnComplete(*owner, Note("complete"));
    // Moves the same position at the same time, so each of the two has to leave the other's axis
    // alone.
    Tweens::MoveY(*box, 3, 1);
    RunSeconds(0.25);
    box->SetPosition(Vec2(2, 0));
    EXPECT_TRUE(notes.empty());
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 2 + 8 * 0.75f, Tolerance);
    RunSeconds(0.5);
    EXPECT_EQ(box->Position(), Vec3(10, 3, 0));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("start", "complete"));
}

TEST_F(TweenTest, Loops) {
    // One loop goes from 1 to 1 + 4 = 5. A quarter into the second, Restart is at 1 + 1 = 2,
    // BackAndForth at 5 - 1 = 4 and Incremental at 5 + 1 = 6.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2, 5}, {LoopType::BackAndForth, 4, 1}, {LoopType::Incremental, 6, 9}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        Slide(4, 1).From(1).Relative().SetLoops(2, type);
        // From() places the box at once, before a frame has run.
        EXPECT_EQ(X(), 1);
        RunSeconds(1.25);
        EXPECT_NEAR(X(), inSecondLoop, Tolerance);
        RunSeconds(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, RotatesByItsMode) {
    // From 10 to 330 the shortest way is -40, so halfway is -10, read as 350. Beyond360 turns the
    // full 320, which gives 170 halfway, and Add turns by 330 from where it is: 10 + 165 = 175.
    const std::pair<RotateMode, float> cases[] = {
        {RotateMode::Shortest, 350}, {RotateMode::Beyond360, 170}, {RotateMode::Add, 175}};
    for (const auto& [mode, halfway] : cases) {
        box->SetLocalAngle(10);
        const Tween tween = Tweens::Rotate(*box, 330, 1, mode).SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(box->EulerAngles().z, halfway, 0.01f);
        // Otherwise it would go on turning the box during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, TweensOfOneElementLeaveEachOtherAlone) {
    const Object& panel =
        Spawn(R"({"name": "Panel", "rect": {"position": [5, 5]}, "Image": {}, "CanvasGroup": {}})");
    auto& image = panel.Get<Image>();
    // Tint and Fade write to the same colour and overlap for half a second. A fade that put back
    // the whole colour it had read at its start would undo the red.
    Tweens::Tint(image, {1, 0, 0, 1}, 0.5f);
    Tweens::Fade(image, 0.5f, 1);
    Tweens::Fill(image, 0.25f, 1);
    Tweens::Fade(panel.Get<CanvasGroup>(), 0, 1);
    Tweens::AnchoredMoveY(panel.GetRect(), -40, 1);
    Tweens::Resize(panel.GetRect(), {140, 190}, 1);
    RunSeconds(1);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(panel.Get<CanvasGroup>().Alpha(), 0);
    EXPECT_EQ(panel.GetRect().AnchoredPosition(), Vec2(5, -40));
    EXPECT_EQ(panel.GetRect().Size(), Vec2(140, 190));
}

TEST_F(TweenTest, APathPassesItsPointsAtAnEvenPace) {
    // The legs differ greatly, about 1.4 and 8.1 long, so equal time for each would make the
    // strides jump. Some 9.5 in 120 frames is about 0.08 a frame, which is why one frame must land
    // within 0.05 of the middle point.
    Tweens::Path(*box, {{1, 1, 0}, {9, 0, 0}}, 2).SetEase(Ease::Linear);
    std::vector<float> strides;
    float nearest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = box->Position();
        RunFrames();
        strides.push_back(glm::distance(before, box->Position()));
        nearest = std::min(nearest, glm::distance(box->Position(), Vec3(1, 1, 0)));
    }
    EXPECT_LT(nearest, 0.05f);
    EXPECT_LT(std::ranges::max(strides), 1.5f * std::ranges::min(strides));
    EXPECT_EQ(box->Position(), Vec3(9, 0, 0));

    // Dividing by the length of this path would give NaN.
    Tweens::Path(*box, {box->Position(), box->Position()}, 1);
    RunSeconds(0.5);
    EXPECT_TRUE(SamePoint(box->Position(), {9, 0, 0})) << "a path of no length";
}

TEST_F(TweenTest, StandsStillWithGameTime) {
    Slide(1, 1);
    Time().SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    Time().SetScale(1);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 0.5f, Tolerance);
}

TEST_F(TweenTest, KillsAndCompletesByTargetAndByTag) {
    Slide(1, 1).OnComplete(*owner, Note("killed"));
    const Tween other = Tweens::Scale(*owner, 2, 1).SetId("reveal").OnComplete(*owner, Note("tagged"));
    Tweens::Kill(*box);
    // The tag of the other tween is "reveal", so this must touch nothing.
    Tweens::KillTagged("other");
    EXPECT_TRUE(other.IsActive());
    Tweens::CompleteTagged("reveal");
    EXPECT_EQ(owner->LocalScale(), Vec3(2));

    const Tween endless = Slide(1, 1).SetLoops(Tween::Endless).OnComplete(*owner, Note("endless"));
    // An endless tween has no end to jump to: completing it stops it where it is, without its
    // OnComplete.
    Tweens::Complete(*box);
    EXPECT_FALSE(endless.IsActive());
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("tagged"));
}

TEST_F(TweenTest, EndsWithItsTargetAndItsCallbacksWithTheirOwner) {
    Object& doomed = Object::Create("Doomed");
    // This tween destroys its own target from its first update, so it ends without completing.
    const Tween lost =
        Tweens::Scale(doomed, 2, 1).OnUpdate(doomed, &Object::Destroy).OnComplete(*box, Note("lost"));
    // The target lives on, so the move still reaches 1; the callback is dropped with its owner.
    Slide(1, 1).OnComplete(*owner, Note("orphan"));
    Sequence(*owner).Wait(0.5f).Call(Note("orphan"));
    // A step whose target has gone doesn't stop the sequence, which goes on to its next call.
    Sequence(*box).Append(Tweens::MoveX(doomed, 1, 1)).Call(Note("goes on"));
    TaskGroup tasks;
    // The tween is passed as a parameter to be copied into the coroutine's frame. A capture would
    // die with the temporary lambda at the end of this statement.
    const Job waiter = tasks.Run([](Tween tween) -> Task<> { co_await tween; }(lost));
    owner->Destroy();
    EXPECT_TRUE(waiter.IsRunning());
    RunFrames(2);
    EXPECT_FALSE(waiter.IsRunning());
    RunSeconds(1);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(notes, ElementsAre("goes on"));
}

TEST_F(TweenTest, ASequenceLaysItsStepsOnOneTimeLine) {
    // Join starts with the step before it, so Slide covers 0.5 to 1.5 s and Scale 0.5 to 2.5 s.
    // The next Append waits for the longer of the two and runs from 2.5 to 3.5 s. At 1 s that
    // gives x = 2 and a scale of 1 + 2 * 0.25 = 1.5; at 2.75 s x is 4 - 1 = 3.
    const Tween sequence = Sequence(*owner)
                               .Wait(0.5f)
                               .Call(Note("call"))
                               .Append(Slide(4, 1).OnComplete(*owner, Note("slid")))
                               .Join(Tweens::Scale(*box, 3, 2).SetEase(Ease::Linear))
                               .Append(Sequence(*owner).Append(Slide(0, 1)).Call(Note("nested")))
                               .CallAt(1, Note("inserted"))
                               .OnComplete(*owner, Note("complete"));
    // Tweens taken into a sequence belong to it and are not reached through their target.
    Tweens::Kill(*box);
    RunSeconds(1);
    EXPECT_NEAR(X(), 2, Tolerance);
    EXPECT_NEAR(box->LocalScale().x, 1.5f, Tolerance);
    RunSeconds(1.75);
    EXPECT_NEAR(X(), 3, Tolerance);
    // Jumping to the end still makes the calls that lie ahead, the nested one before the outer
    // OnComplete.
    sequence.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("call", "inserted", "slid", "nested", "complete"));
}

TEST_F(TweenTest, AnEasedSequenceGoesBackAndForthButCallsOncePerLoop) {
    // The two linear slides make x ten times the progress of the sequence, so x shows the eased
    // progress directly. The bounce crosses the call at 0.9 several times in a loop, yet it is
    // noted once for each.
    Sequence(*owner)
        .Append(Slide(9, 0.9f))
        .Call(Note("call"))
        .Append(Slide(10, 0.1f))
        .SetEase(Ease::OutBounce)
        .SetLoops(2);
    for (int frame = 1; frame <= 120; ++frame) {
        RunFrames();
        // On a multiple of 60 one loop ends where the next begins, and the remainder of 0 would
        // ask for the start of the curve.
        if (frame % 60 != 0)
            ASSERT_NEAR(X(), 10 * Eased(Ease::OutBounce, frame % 60 / 60.), Tolerance) << frame;
    }
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("call", "call"));
}

TEST_F(TweenTest, CallbacksMayEndWhatIsCallingThem) {
    const Sequence killed(*owner);
    // The copy captured here stands for the same sequence, so killing it stops the later call and
    // OnComplete.
    killed.Call([=] { killed.Kill(); }).Call(Note("after the kill")).OnComplete(*owner, Note("killed"));

    const Sequence completed(*owner);
    // Completing the sequence from inside its first step has to carry through the second step,
    // which ends at 5, and make the call and OnComplete once.
    completed.Append(Slide(1, 1).OnUpdate(*owner, [=] { completed.Complete(); }))
        .Append(Slide(5, 1))
        .Call(Note("call"))
        .OnComplete(*owner, [&] {
            Note("complete")();
            // Starting this many tweens in a callback makes the number of running tweens grow
            // while they are being updated.
            for (int i = 0; i < 100; ++i) Tweens::Scale(*box, 2, 0);
        });
    RunFrames(2);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("call", "complete"));
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedOnceAndEndsItsTween) {
    const Testing::CapturedErrors errors;
    Tweens::Value(*owner, 0.f, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Slide(1, 0.1f);
    RunSeconds(0.1);
    // Six frames pass but one line is logged, so the first throw ends the tween. The slide beside
    // it still arrives.
    EXPECT_THAT(errors.lines, ElementsAre("Owner: broken"));
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace Engine
