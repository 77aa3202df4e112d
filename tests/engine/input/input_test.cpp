/*
 * Feeds touches, keys and text into the input and checks which events come out, in what order and
 * with how much movement. The Feed calls queue raw input that is handed out when frames run, while
 * helpers such as FingerDown also run the frame. The fixture's listeners write event names into
 * one list and add up the finger deltas, so a test compares a whole sequence at once. Later tests
 * put an interface filter or an overlay in front of those listeners.
 */
#include "engine/input/input.h"

#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public WorldTest {
protected:
    InputTest() {
        Input().OnFingerDown.Add(listener, [this] { heard.emplace_back("down"); });
        // Updates are summed but not written to heard, which would otherwise fill up with one
        // entry after another while a finger rests.
        Input().OnFingerUpdate.Add(listener, [this](const Finger& finger) { way += finger.Delta(); });
        Input().OnFingerMove.Add(listener, [this] { heard.emplace_back("move"); });
        Input().OnFingerTap.Add(listener, [this] { heard.emplace_back("tap"); });
        Input().OnFingerUp.Add(listener, [this](const Finger& finger) {
            heard.emplace_back(finger.isCancelled ? "lost" : "up");
        });
        Input().OnKey.Add(listener, [this] { heard.emplace_back("key"); });
        Input().OnText.Add(listener, [this](const std::string& text) { heard.push_back(text); });
    }

    Tracked listener;
    std::vector<std::string> heard;
    Vec2 way{0};
};

TEST_F(InputTest, WholeTouchesWithinOneFrameLoseNothing) {
    Input().FeedDown({100, 100});
    Input().FeedUp({100, 100});
    Input().FeedText("é");
    Input().FeedDown({500, 500});
    Input().FeedMove({600, 500});
    Input().FeedUp({700, 450});
    EXPECT_THAT(heard, IsEmpty());

    RunFrames();
    EXPECT_THAT(heard, ElementsAre("down", "tap", "up", "é", "down", "move", "up"));
    // The step from 600, 500 to 700, 450 arrives with the up itself; leaving it out would give
    // 100, 0.
    EXPECT_EQ(way, Vec2(200, -50));
    EXPECT_TRUE(Input().Fingers().empty());
}

TEST_F(InputTest, EachMoveCountsOnce) {
    FingerDown({100, 100});
    EXPECT_TRUE(Input().Fingers().front().wentDownThisFrame);
    FingerMove({300, 100});
    RunFrames(3);
    EXPECT_FALSE(Input().Fingers().front().wentDownThisFrame);
    Input().FeedMove({300, 400});
    Input().FeedUp({300, 400});
    // No finger is down any more, so this moves the pointer but adds nothing to way.
    Input().FeedMove({900, 900});
    RunFrames();
    EXPECT_EQ(way, Vec2(200, 300));
    EXPECT_EQ(Input().PointerPosition(), Vec2(900, 900));
}

TEST_F(InputTest, ATapIsShortAndStaysNear) {
    // The finger returns to its start before lifting, so a detour of 60 pixels must be remembered
    // to spoil the tap. The limits lie between 30 and 60 pixels and between 0.3 and 0.6 seconds.
    const auto isTap = [&](float detour, double seconds) {
        heard.clear();
        FingerDown({100, 100});
        FingerMove({100 + detour, 100});
        FingerMove({100, 100}, seconds);
        FingerUp();
        return std::ranges::count(heard, "tap") == 1;
    };
    EXPECT_TRUE(isTap(30, 0.3));
    EXPECT_FALSE(isTap(60, 0.1));
    EXPECT_FALSE(isTap(0, 0.6));
}

TEST_F(InputTest, EveryDownGetsOneUp) {
    // An up without a finger is dropped. Further down, a second down first ends the finger before
    // it as lost, and the jump between the two does not count as movement.
    Input().FeedUp({0, 0});
    FingerDown({100, 100});
    FingerDown({200, 200});
    Input().FeedCancel();
    FingerUp();
    EXPECT_THAT(heard, ElementsAre("down", "lost", "down", "lost"));
    EXPECT_EQ(way, Vec2(0));
}

TEST_F(InputTest, TheFilterGoesByWhereTheFingerStarted) {
    auto toolkit = std::make_unique<Tracked>();
    Input().SetInterfaceTest(*toolkit, [](Vec2 point) { return point.y > 1000; });
    // The finger is left down on purpose, since the filter reads the live fingers; the next call's
    // FingerDown ends it.
    const auto filtered = [](Vec2 from, Vec2 to) {
        FingerDown(from);
        FingerMove(to);
        return FingerFilter().Delta(Input().Fingers());
    };
    EXPECT_EQ(filtered({0, 1100}, {0, 900}), Vec2(0));
    EXPECT_EQ(filtered({0, 900}, {0, 1100}), Vec2(0, 200));
    // The test is tied to the toolkit's life, so the same start at y = 1100 now counts.
    toolkit.reset();
    EXPECT_EQ(filtered({0, 1100}, {0, 900}), Vec2(0, -200));
}

TEST_F(InputTest, AnOverlayTakesEverythingWhileItLives) {
    struct Cover final : Tracked, InputOverlay {
        void OnTouch(Vec2 position) override { touches.push_back(position); }
        void OnBack() override { ++backs; }

        std::vector<Vec2> touches;
        int backs = 0;
    };
    auto cover = std::make_unique<Cover>();

    FingerDown({1, 1});
    // The finger already down is ended as lost for the listeners, and the overlay is not told of
    // it.
    Input().SetOverlay(cover.get());
    FingerUp();
    Input().FeedKey(Key::Back);
    Input().FeedText("a");
    Tap({2, 2});
    EXPECT_THAT(cover->touches, ElementsAre(Vec2(2, 2)));
    EXPECT_EQ(cover->backs, 1);

    FingerDown({3, 3});
    // The finger that went down on the overlay stays unheard after the overlay is gone, so its up
    // adds nothing.
    cover.reset();
    FingerUp();
    EXPECT_THAT(heard, ElementsAre("down", "lost"));

    Input().FeedKey(Key::Back);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("down", "lost", "key"));
}

TEST(FingerTest, TurnsTheShortWayAboutAPoint) {
    const Vec2 center(10, 10);
    const auto turn = [&](Vec2 from, Vec2 to) {
        return Finger{.position = center + to, .lastPosition = center + from}.DeltaDegrees(center);
    };
    EXPECT_NEAR(turn({5, 0}, {0, 9}), 90, 0.01);
    // From -135 to 135 degrees is 270 the long way round, which is brought back to -90. Below, a
    // finger on the centre has no direction and gives exactly 0.
    EXPECT_NEAR(turn({-1, -1}, {-1, 1}), -90, 0.01);
    EXPECT_EQ(turn({0, 0}, {0, 9}), 0);
}

}  // namespace
}  // namespace Testing
