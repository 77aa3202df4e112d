/*
 * Checks the side effects of dragging an item: looping sounds, effects left along the way, enter
 * and exit actions, and a changed sprite. Each test builds a "thing" with ItemDrag beside the
 * component under test, grabs it, and moves the finger in small steps with a frame after each. The
 * outcome is read while the finger is still down and again after it lifts, because release ends
 * several of these effects. Sounds, pooled objects and the state of a lamp serve as the evidence.
 */
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "framework/pool/pool.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;

class DragEffectsTest : public ToolTest {
protected:
    // Writes the effect as content before any scene is built, so that the pool can refer to "puff"
    // by name.
    DragEffectsTest() {
        content.Write("puff.json", R"({"name": "Puff", "SpriteRenderer": {"sprite": "square"},
            "PooledObject_GeneralEffect": {"_toScale": 2}})");
    }

    // Counts the pooled objects in the world. The pool below starts with _initPoolSize 0, so none
    // are there before the drag.
    static int Puffs() { return static_cast<int>(FindAllInWorld<Orbkit::PooledObject>().size()); }
};

TEST_F(DragEffectsTest, ALoopPlaysWhileTheItemMovesAndALittleAfter) {
    Build(R"({"template": "thing", "name": "Sponge", "ItemDrag": {},
              "DragToPlaySfxLoop": {"_sfx": "sounds/scrub", "_extendDuration": 0.5}})");
    Grab("Sponge");
    // Holding the item without moving it must stay silent.
    RunSeconds(0.3);
    EXPECT_EQ(SoundsPlaying(), 0);
    for (int step = 1; step <= 5; ++step) {
        FingerMove(OnScreen({0.2f * static_cast<float>(step), 0}));
        RunFrames();
    }
    EXPECT_EQ(SoundsPlaying(), 1);
    // 0.45 seconds are within the _extendDuration of 0.5; the next 0.1 passes it and the loop
    // ends.
    RunSeconds(0.45);
    EXPECT_EQ(SoundsPlaying(), 1);
    RunSeconds(0.1);
    EXPECT_EQ(SoundsPlaying(), 0);

    FingerMove(OnScreen({2, 0}));
    RunFrames();
    EXPECT_EQ(SoundsPlaying(), 1);
    // Release cuts the sound at once, without the extension that a mere pause gets.
    FingerUp();
    EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(DragEffectsTest, AStepGivesTheLoopItsSound) {
    Build(R"({"template": "thing", "name": "Brush", "ItemDrag": {}, "DragToPlaySfxLoop": {}},
             {"name": "Glaze", "active": false, "DragToPlaySfxLoopSetter": {"_target": "Brush", "_sfx": "sounds/scrub"}})");
    const auto rub = [this] {
        Grab("Brush");
        for (int step = 1; step <= 3; ++step) {
            FingerMove(OnScreen({0.2f * static_cast<float>(step), 0}));
            RunFrames();
        }
        // Counted before the release, since letting go stops the loop and the result would be 0
        // either way.
        const int playing = SoundsPlaying();
        FingerUp();
        return playing;
    };
    EXPECT_EQ(rub(), 0);
    // The brush has no sound of its own until this object becomes active and hands it one.
    Named("Glaze").SetActive(true);
    EXPECT_EQ(rub(), 1);
}

TEST_F(DragEffectsTest, EffectsAreLeftAlongTheWayAtMostSoOften) {
    // The finger goes from x -3.5 to 4 in sixteen steps and the table spans 0 to 4. Interval 0
    // leaves 8 puffs on that way, while 0.2 seconds between puffs leaves 2.
    for (const auto& [interval, puffs] : {std::pair{0.f, 8}, {0.2f, 2}}) {
        Build(fmt::format(R"({{"name": "Puffs", "Pool": {{"_objectToPool": "puff", "_initPoolSize": 0}}}},
            {{"name": "Table", "position": [2, 0], "BoxCollider": {{"size": [4, 2]}}}},
            {{"template": "thing", "name": "Cloth", "ItemDrag": {{}}, "DragToSpawnPooledObject": {{
             "_pool": "Puffs", "_areaCollider": "Table", "_paintPoint": "Tip", "_interval": {}}},
             "children": [{{"name": "Tip", "position": [0, 0]}}]}})",
                          interval));
        Grab("Cloth");
        // Half a unit a frame, half of the way in the table.
        for (int step = 1; step <= 16; ++step) {
            FingerMove(OnScreen({0.5f * static_cast<float>(step) - 4, 0}));
            RunFrames();
        }
        FingerUp();
        EXPECT_EQ(Puffs(), puffs) << interval;
    }
}

TEST_F(DragEffectsTest, AnOverlapIsEnteredOnceAndLeftWhenNoTargetOverlaps) {
    // Left spans x 2 to 4 and Right 3 to 5, so they overlap and the cloth can pass from one to the
    // other without a gap.
    Build(R"({"name": "Left", "position": [3, 0], "BoxCollider": {"size": 2}},
             {"name": "Right", "position": [4, 0], "BoxCollider": {"size": 2}},
             {"name": "Lamp", "active": false},
             {"template": "thing", "name": "Cloth", "ItemDrag": {}, "DragToDoActionWhenCollider": {
              "_targetColliders": ["Left", "Right"],
              "_onColliderEnter": [{"target": "Lamp", "call": "SetActive", "value": true}],
              "_onColliderExit": [{"target": "Lamp", "call": "SetActive", "value": false}]}})");
    const auto moveTo = [this](float x) {
        FingerMove(OnScreen({x, 0}));
        RunFrames();
        return Named("Lamp").IsActive();
    };
    Grab("Cloth");
    EXPECT_TRUE(moveTo(2));
    // Switched off by hand, so that a second enter would give itself away by lighting the lamp
    // again.
    Named("Lamp").SetActive(false);
    EXPECT_FALSE(moveTo(4));     // still in the left one: not entered again
    EXPECT_FALSE(moveTo(5.4f));  // only in the right one: not left
    // Exit is expected once, here at 7. Had it already fired at 5.4, nothing would switch the lamp
    // off now and it would stay on.
    Named("Lamp").SetActive(true);
    EXPECT_FALSE(moveTo(7));
    FingerUp();
}

TEST_F(DragEffectsTest, ASpriteShowsFromThePickUpUntilTheItemIsHome) {
    Build(R"({"template": "thing", "name": "Brush", "ItemDrag": {"_canBackPositionWhenDrop": true},
              "DragToDeformAfterBackInitPosition": {"_deformSprite": "other"}, "DragToResizeBoxCollider": {}})");
    Grab("Brush");
    EXPECT_EQ(SpriteOf("Brush"), "other");
    FingerMove(OnScreen({3, 3}));
    FingerUp();
    // The release alone doesn't bring the old sprite back; that waits until the item has arrived,
    // well within 0.3 seconds.
    EXPECT_EQ(SpriteOf("Brush"), "other");
    RunSeconds(0.3);
    EXPECT_EQ(SpriteOf("Brush"), "square");
    EXPECT_EQ(The<BoxCollider>("Brush").Size(), Vec2(1));
}

}  // namespace
}  // namespace Testing
