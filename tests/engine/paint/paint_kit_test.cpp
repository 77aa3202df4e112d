/*
 * Strokes and stamps a pen over a half-clear board and checks the counted pixels, the painted
 * picture and what the camera shows. A pen or the sponge changes the board's current picture, and
 * the counter compares its alpha with that of the source. A recount by hand over all pixels checks
 * the counter's own bookkeeping. The last test repeats the same strokes in a world without a
 * renderer and expects identical pixels.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/hit_nearby.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "tests/support/drawing_test.h"

namespace Engine {
namespace {

/// A board of 4 by 4 units at the origin, the left half of whose picture is clear, a pen of radius 0.25, and
/// a sponge at 1, 1 that stamps with it.
class PaintKitTest : public Testing::DrawingTest {
protected:
    PaintKitTest() {
        content.Write("art/half.svg", R"(<svg width="400" height="400">
            <rect x="200" width="200" height="400" fill="#ff0000"/></svg>)");
        SpawnBoard();
    }

    // Kept apart from the constructor because a test that calls NewWorld has to build the board
    // again; the picture in content is still there.
    void SpawnBoard() {
        Spawn(R"({"children": [{"position": [0, 0, -10], "Camera": {"background": "#000000"}},
            {"name": "Board", "SpriteRenderer": {"sprite": "half"}, "PaintableSprite": {}, "PaintableTexture": {},
             "ChangeCounter": {}},
            {"name": "Pen", "PenDecal": {"scale": 0.25}},
            {"name": "Sponge", "position": [1, 1], "HitNearby": {"pen": "Pen"}}]})");
    }

    // Looked up by name at each call, so these accessors find the new objects after NewWorld,
    // where a stored reference would point at destroyed ones.
    static PaintableTexture& Board() { return Named("Board").Get<PaintableTexture>(); }
    static ChangeCounter& Counter() { return Named("Board").Get<ChangeCounter>(); }
    static PenDecal& Pen() { return Named("Pen").Get<PenDecal>(); }

    /// Counted afresh, by the same rule.
    static int ChangedByHand() {
        const auto source = Board().Source().Pixels();
        const auto current = Board().Current().Pixels();
        int changed = 0;
        // A pixel counts if its source alpha is at least 128 and has shifted by more than half of
        // itself. From 255 the half is 127, so a current alpha of 127 counts and 128 does not.
        // Colour plays no part.
        for (size_t i = 0; i < source.size(); ++i)
            changed += source[i].a >= 128 && std::abs(current[i].a - source[i].a) > source[i].a / 2;
        return changed;
    }
    std::string OnScreen(Vec2 place) {
        return ColorAt(CaptureScreen(0.25f), Camera::Main()->WorldToViewportPoint({place.x, place.y, 0}));
    }
};

TEST_F(PaintKitTest, OnlyTheVisiblePartCountsAndAStrokeShowsWhereItWent) {
    EXPECT_EQ(Counter().TotalCount(), 200 * 400);
    EXPECT_EQ(OnScreen({1, 0}), "#FF0000");

    Pen().Stroke({-3, 0, 0}, {3, 0, 0}, 1);
    RunFrames();
    EXPECT_EQ(Counter().ChangedCount(), ChangedByHand());
    // The pen wipes a band 0.5 high out of 4, and 0.5 / 4 = 0.125. The ends at x = -3 and 3 lie
    // off the board, so the round tips leave no corners unwiped.
    EXPECT_NEAR(Counter().Ratio(), 0.125f, 0.01f);
    for (const float x : {0.2f, 1.f, 1.8f}) EXPECT_EQ(OnScreen({x, 0}), "#000000") << x;
    EXPECT_EQ(OnScreen({1, 1}), "#FF0000");

    // Wiping the clear half as well changes nothing that counts.
    for (float y = -2; y <= 2; y += 0.4f) Pen().Stroke({-2, y, 0}, {2, y, 0}, 1);
    // Rows 0.4 apart under a pen 0.5 wide leave no gaps. The count is already up to date here,
    // with no frame run since the strokes.
    EXPECT_EQ(Counter().ChangedCount(), 200 * 400);
    EXPECT_EQ(Counter().Ratio(), 1);
}

TEST_F(PaintKitTest, PaintBackRefillGroupsAndTargetsAgreeWithACountByHand) {
    Pen().Stroke({0.2f, -1, 0}, {1.9f, 1.7f, 0}, 1);  // a diagonal
    const int wiped = Counter().ChangedCount();
    EXPECT_GT(wiped, 0);
    EXPECT_EQ(wiped, ChangedByHand());

    Pen().SetBlendMode({.Blend = PenDecal::ReplaceWithSourceBlend});
    Pen().Stroke({1, -1, 0}, {1, 1, 0}, 0.5f);  // half strength: some come back part of the way
    EXPECT_EQ(Counter().ChangedCount(), ChangedByHand());
    EXPECT_LT(Counter().ChangedCount(), wiped);

    // The pen is still in another group, so the next stroke passes the board by. It bites again
    // once the pen is aimed at the board and put in group 2.
    Board().SetGroup(2);
    const int before = Counter().ChangedCount();
    Pen().SetBlendMode({.Blend = PenDecal::SubtractBlend});
    Pen().Stroke({1, -2, 0}, {1, 2, 0}, 1);
    EXPECT_EQ(Counter().ChangedCount(), before);
    Pen().SetTargetTexture(&Board());
    Pen().SetGroup(2);
    Pen().Stroke({1, -2, 0}, {1, 2, 0}, 1);
    EXPECT_GT(Counter().ChangedCount(), before);

    Board().SetFillColor(Color::White().WithAlpha(0));
    Board().Replace();
    EXPECT_EQ(Counter().Ratio(), 1);
    ASSERT_TRUE(Board().SetColorFromText("#FFF"));
    Board().Replace();
    // The board is now white instead of red, but its alpha is back at 255, and alpha is all that
    // counts. The formerly clear half is left out because its source alpha is below 128.
    EXPECT_EQ(Counter().ChangedCount(), 0);
    EXPECT_EQ(Board().Current().Pixels()[399].a, 255);
}

TEST_F(PaintKitTest, AHitStampsOnceWhereItStandsAndTellsTheCounterAfterwards) {
    int updates = 0;
    Counter().OnUpdated.Add(Named("Board"), [&] { ++updates; });
    Named("Sponge").Get<HitNearby>().HitNow();
    // The stamp is made at the hit, but the listeners hear of it when a frame runs, and a frame
    // without a change tells them nothing.
    EXPECT_EQ(updates, 0);
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(OnScreen({1, 1}), "#000000");
    // The pen reaches from 0.75 to 1.25 in y around the sponge, so 0.5 stays untouched.
    EXPECT_EQ(OnScreen({1, 0.5f}), "#FF0000");
    RunFrames();
    EXPECT_EQ(updates, 1);
}

TEST_F(PaintKitTest, ThePicturesAndTheCountsAreTheSameWhetherOrNotTheyAreDrawn) {
    // Fast zigzags, each a single stroke, with a picture taken after each at the window's full size.
    const auto wipe = [](const std::function<void()>& afterEach) {
        for (float y = -1.8f; y <= 1.8f; y += 0.6f) {
            Pen().Stroke({-1.9f, y, 0}, {1.9f, y + 0.3f, 0}, 0.7f);
            afterEach();
        }
    };
    wipe([] { (void)CaptureScreen(1); });
    RunFrames();
    const int drawn = Counter().ChangedCount();
    // A copy, since NewWorld takes away the board that owns these pixels.
    const std::vector<Pixel> drawnPixels(Board().Current().Pixels().begin(),
                                         Board().Current().Pixels().end());

    NewWorld();  // one without a renderer
    SpawnBoard();
    wipe([] {});
    RunFrames();
    EXPECT_EQ(Counter().TotalCount(), 200 * 400);
    // Guards against two runs that agree merely because neither wiped anything.
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(Counter().ChangedCount(), drawn);
    EXPECT_EQ(Counter().ChangedCount(), ChangedByHand());
    EXPECT_TRUE(std::ranges::equal(Board().Current().Pixels(), drawnPixels));
}

}  // namespace
}  // namespace Engine
