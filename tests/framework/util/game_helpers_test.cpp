/*
 * Checks small gameplay helpers by spawning objects from JSON, advancing simulated time or frames,
 * and reading back what became of them. Each test builds its own objects, and no state is shared
 * between tests through the code here. Where timing matters, a check just before the deadline is
 * paired with one just after it, so a helper that acts too early fails as surely as one that acts
 * too late.
 */
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/util/game/common_helper.h"
#include "framework/util/game/curved_move_extensions.h"
#include "framework/util/game/event_triggers.h"
#include "framework/util/game/scene_tracker.h"
#include "framework/util/game/sprite_renderer_comparer.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Game;

using GameHelpersTest = WorldTest;

// Each row names two looks, the first of which must win the hit. A sorting layer beats an order,
// an enabled group's order replaces the sprite's own, a disabled group counts for nothing, equal
// groups leave the choice to the sprites, and an object without a sprite loses even to order -9.
TEST_F(GameHelpersTest, TheFrontMostSpriteIsHitFirst) {
    const struct {
        const char* front;
        const char* back;
    } cases[] = {
        {R"("SpriteRenderer": {"order": 5})", R"("SpriteRenderer": {"order": 3})"},
        {R"("SpriteRenderer": {"sortingLayer": "Front"})", R"("SpriteRenderer": {"order": 3})"},
        {R"("SpriteRenderer": {"order": 3}, "SortingGroup": {"order": 10})",
         R"("SpriteRenderer": {"order": 5})"},
        {R"("SpriteRenderer": {"order": 5})",
         R"("SpriteRenderer": {}, "SortingGroup": {"order": 9, "enabled": false})"},
        {R"("SpriteRenderer": {"order": 2}, "SortingGroup": {})",
         R"("SpriteRenderer": {}, "SortingGroup": {})"},
        {R"("SpriteRenderer": {"order": -9})", R"("note": "no sprite")"},
    };
    const auto spawn = [&](const char* look) {
        return &Spawn(fmt::format(R"({{"CircleCollider": {{}}, {}}})", look));
    };
    const auto first = [](RaycastHelper::IgnoredObjects ignored) {
        return RaycastHelper::FirstHit({0, 0}, {0, 0}, 0, {}, &SpriteRendererComparer::I(), ignored);
    };
    for (const auto& [frontLook, backLook] : cases) {
        NewWorld();
        const Object* back = spawn(backLook);
        // The front object is created between two equal back ones, so neither the oldest nor the
        // newest object can win by its age.
        const Object* front = spawn(frontLook);
        const Object* otherBack = spawn(backLook);
        EXPECT_EQ(first({}), front) << frontLook;
        EXPECT_EQ(first({front, otherBack}), back) << frontLook;
        EXPECT_EQ(first({front, otherBack, back}), nullptr);
    }
}

TEST_F(GameHelpersTest, TheScreensEdgeIsOutsideTheViewport) {
    const auto& camera = Spawn(R"({"position": [0, 0, -10], "Camera": {}})").Get<Camera>();
    Object& thing = Object::Create("Thing");
    // The camera stands at z -10, so the last point, at z -11, lies behind it. The second lies
    // exactly on the left edge of the view, which already counts as outside.
    const std::pair<Vec3, bool> cases[] = {{{5.3, -9.5, 0}, true},
                                           {{camera.View().min.x, 0, 0}, false},
                                           {{0, 9.7, 0}, false},
                                           {{0, 0, -11}, false}};
    for (const auto& [position, isInside] : cases) {
        thing.SetPosition(position);
        EXPECT_EQ(CommonHelper::CheckObjectInsideViewport(&camera, &thing), isInside) << position.x;
    }
    EXPECT_FALSE(CommonHelper::CheckObjectInsideViewport(nullptr, &thing));
}

TEST_F(GameHelpersTest, ACurvedMoveBowsToTheLeftAndKeepsItsDepth) {
    Object& thing = Spawn(R"({"position": [0, 0, 3]})");
    DoMoveSlerp(thing, {4, 0}, 2, 1);
    RunSeconds(0.5);
    // Halfway from (0, 0) to (4, 0) the path is at its widest, 2 units to the left of the
    // direction of travel: (2, 2), with z still 3.
    EXPECT_LT(glm::distance(thing.Position(), Vec3(2, 2, 3)), 0.2);
    RunSeconds(0.6);
    // The move has ended after 1.1 seconds, so this one starts where it ends and has no direction
    // to bow from. A NaN position would fail the comparison below too.
    DoMoveSlerp(thing, {4, 0}, 2, 1);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(thing.Position(), Vec3(4, 0, 3)), 0.001);
}

TEST_F(GameHelpersTest, DestroyMeBeginsAgainWhenEnabledAgain) {
    const Ref<Object> thing = Spawn(R"({"DestroyMe": {"_seconds": 2}})");
    RunSeconds(1);
    // One second has been used up. Enabling again starts the full 2 seconds anew, so the object
    // outlives 1.9 more seconds and is gone after 2.1.
    thing->ComponentAt(0).SetEnabled(false);
    thing->ComponentAt(0).SetEnabled(true);
    RunSeconds(1.9);
    EXPECT_TRUE(thing);
    RunSeconds(0.2);
    EXPECT_FALSE(thing);
}

TEST_F(GameHelpersTest, DisableMeAfterFrameCountsFrames) {
    // With no frame count given, the object is already inactive when Spawn returns.
    EXPECT_FALSE(Spawn(R"({"DisableMeAfterFrame": {}})").IsActive());
    const Object& later = Spawn(R"({"DisableMeAfterFrame": {"_frame": 3}})");
    RunFrames(2);
    EXPECT_TRUE(later.IsActive());
    RunFrames();
    EXPECT_FALSE(later.IsActive());
}

TEST_F(GameHelpersTest, ContactsAreRelayed) {
    auto& relay =
        Spawn(R"({"EventTriggerCollide2D": {}, "CircleCollider": {}})").Get<EventTriggerCollide2D>();
    std::string heard;
    relay.OnEnter.Add(relay, [&](Collider& other) { heard += "+" + other.Self().Name(); });
    relay.OnExit.Add(relay, [&](Collider& other) { heard += "-" + other.Self().Name(); });
    Object& ball = Spawn(R"({"name": "Ball", "CircleCollider": {}})");
    RunFrames(3);
    // No frame runs after this, so the exit must be relayed within the deactivation itself.
    ball.SetActive(false);
    EXPECT_EQ(heard, "+Ball-Ball");
}

TEST_F(GameHelpersTest, TheLastSceneIsKnownInTheNextRun) {
    content.Write("scenes/Attic.json", "{}");
    Spawn(R"({"SceneTracker": {}})");
    EXPECT_EQ(SceneTracker::GetPreviousSceneName(), "");
    Service<Scenes>().Load("Attic");
    RunFrames(3);
    // The name has to outlive the world that loaded the scene; within the first run it was still
    // empty.
    NewWorld();
    EXPECT_EQ(SceneTracker::GetPreviousSceneName(), "Attic");
}

}  // namespace
}  // namespace Testing
