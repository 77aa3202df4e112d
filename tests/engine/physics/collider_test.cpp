/*
 * Builds colliders from JSON and checks which points they contain, what they overlap, what rays
 * hit and which enter and exit events they send. Shapes and queries are asked directly, with no
 * frame in between, while the events need frames to run. Queries write into the fixture's buffer
 * and return a view of it, which Names turns into object names. Listen records events as "+name"
 * and "-name", so a test can compare their order.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A cup that is 4 wide and high, with walls 1 thick.
constexpr auto Cup =
    R"({"PolygonCollider": {"paths": [[[-2,-2],[2,-2],[2,2],[1,2],[1,-1],[-1,-1],[-1,2],[-2,2]]]}})";

class ColliderTest : public WorldTest {
protected:
    Collider& Make(std::string_view json) { return Spawn(json).Get<Collider>(); }

    static std::vector<std::string> Names(PhysicsWorld::Hits hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Self().Name());
        return names;
    }

    void Listen(Collider& collider) {
        collider.OnEnter.Add(collider,
                             [this](Collider& other) { heard.push_back("+" + other.Self().Name()); });
        collider.OnExit.Add(collider,
                            [this](Collider& other) { heard.push_back("-" + other.Self().Name()); });
    }

    // Shared by the queries of a test: the hits of one must be read before the next overwrites
    // them.
    std::array<RaycastHit, 8> buffer;
    std::vector<std::string> heard;
};

TEST_F(ColliderTest, ShapesContainWhatTheyShould) {
    // A ring with a faint shadow below it and a dot in the upper right corner.
    content.Write("art/ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
        <rect y="180" width="200" height="20" opacity="0.15"/><rect x="180" width="20" height="20"/>
        <circle cx="100" cy="100" r="60" fill="none" stroke="red" stroke-width="10"/></svg>)");
    // Each outside point tells the shape from a simpler one. The box turned by 45 degrees reaches
    // 5 + 1.41, so 6.3 is in, while 5.9, 0.9 would fit only an unturned box. The scale of -2
    // carries the circle's centre to -2, 0 with radius 2. Padding rounds corners: 2.45, 0.5 is
    // 0.64 from the corner at 2, 0.05, more than 0.5. The capsule's round end leaves out 1.9, 0.9,
    // which is 1.27 from 1, 0.
    const struct {
        const char* json;
        std::vector<Vec2> inside;
        std::vector<Vec2> outside;
    } cases[] = {
        {R"({"position": [5, 0], "rotation": 45, "BoxCollider": {"size": [2, 2]}})",
         {{6.3, 0}},
         {{5.9, 0.9}}},
        {R"({"scale": [-2, 2], "CircleCollider": {"radius": 1, "offset": [1, 0]}})",
         {{-3.9, 0}},
         {{-3.6, 1.6}, {1, 0}}},
        {R"({"CapsuleCollider": {"size": [4, 2]}})", {{1.9, 0}, {1, 0.9}}, {{1.9, 0.9}, {0, 1.1}}},
        {R"({"BoxCollider": {"size": [4, 0.1], "padding": 0.5}})",
         {{0, 0.5}, {2.4, 0}},
         {{0, 0.6}, {2.45, 0.5}}},
        {R"({"scale": 0, "CircleCollider": {}})", {}, {{0, 0}}},
        {R"({"CircleCollider": {"enabled": false}})", {}, {{0, 0}}},
        {Cup, {{-1.5, 1}, {0, -1.5}, {1.5, -1}}, {{0, 0}, {0, 2}}},
        {R"({"SpriteRenderer": {"sprite": "ring"}, "BoxCollider": {}})", {{0.9, -0.9}}, {{1.1, 0}}},
        {R"({"SpriteRenderer": {"sprite": "ring"}, "PolygonCollider": {}})",
         {{0, 0}, {0.6, 0}, {0.9, 0.9}},
         {{0.7, 0}, {0.55, 0.55}, {0, -0.9}, {-0.9, 0.9}}},
        {R"({"SpriteRenderer": {"sprite": "ring", "flipX": true}, "PolygonCollider": {}})",
         {{-0.9, 0.9}},
         {{0.9, 0.9}}},
    };
    // With a sprite and no size, the box spans the whole picture, faint shadow included. The
    // polygon follows the visible outline instead: it fills the ring's hole, ends at (60 + 5) /
    // 100 = 0.65, keeps the separate dot, skips the shadow and turns with flipX.
    for (const auto& [json, inside, outside] : cases) {
        const Collider& collider = Make(json);
        for (const Vec2 p : inside) EXPECT_TRUE(collider.Contains(p)) << json << p.x << ", " << p.y;
        for (const Vec2 p : outside) EXPECT_FALSE(collider.Contains(p)) << json << p.x << ", " << p.y;
    }
}

TEST_F(ColliderTest, FollowsItsObjectAndItsSizeAtOnce) {
    auto& box = Spawn(R"({"name": "Parent", "children": [{"BoxCollider": {"size": 2}}]})")
                    .Child(0)
                    .Get<BoxCollider>();
    EXPECT_EQ(box.Bounds(), Rect::Around({0, 0}, {2, 2}));
    Named("Parent").SetPosition(Vec2(3, 0));
    // No frame has run since the parent moved, so the bounds must come from the present position
    // and not from the last step.
    EXPECT_EQ(box.Bounds(), Rect::Around({3, 0}, {2, 2}));
    box.SetSize({4, 1});
    EXPECT_EQ(box.Bounds(), Rect::Around({3, 0}, {4, 1}));
}

TEST_F(ColliderTest, APointToAimAtLiesInsideEvenACup) {
    const Collider& cup = Make(Cup);
    // The middle of the cup's bounds, 0, 0, lies in its hollow, so a plain centre would miss.
    EXPECT_TRUE(cup.Contains(cup.WorldShape().InnerPoint()));
    EXPECT_EQ(Make(R"({"BoxCollider": {"offset": [3, 1], "size": 2}})").WorldShape().InnerPoint(),
              Vec2(3, 1));
}

TEST_F(ColliderTest, OverlapsRespectAConcaveOutline) {
    const Collider& cup = Make(Cup);
    // The hollow is 2 wide, so a circle at 0, 1 fits with radius 0.9 and meets the walls with 1.1.
    // The last three have to be found in other ways: a circle wholly inside a wall, a bar that
    // crosses the cup with no corner in it, and a box that swallows it whole.
    const std::pair<const char*, bool> cases[] = {
        {R"({"position": [0, 1], "CircleCollider": {"radius": 0.9}})", false},
        {R"({"position": [0, 1], "CircleCollider": {"radius": 1.1}})", true},
        {R"({"position": [1.5, 0], "CircleCollider": {"radius": 0.1}})", true},
        {R"({"BoxCollider": {"size": [9, 0.2]}})", true},
        {R"({"BoxCollider": {"size": 9}})", true},
    };
    for (const auto& [json, overlaps] : cases) {
        const Collider& other = Make(json);
        // Asked both ways round, as the answer must not depend on which shape comes first.
        EXPECT_EQ(cup.Overlaps(other), overlaps) << json;
        EXPECT_EQ(other.Overlaps(cup), overlaps) << json;
    }
}

TEST_F(ColliderTest, RaysGiveTheNearestHitsOnTheirLayers) {
    Make(R"({"name": "Far", "position": [9, 0], "CapsuleCollider": {"size": [2, 6]}})");
    Make(R"({"name": "Here", "BoxCollider": {"size": 1}})");
    Make(R"({"name": "Item", "layer": "Item", "position": [2, 0], "BoxCollider": {"size": 1}})");
    Make(R"({"name": "Near", "position": [5, 0], "CircleCollider": {"radius": 1}})");
    Make(R"({"name": "Behind", "position": [-5, 0], "CircleCollider": {}})");

    // The direction is 3 long, but distances are in world units: Near begins at 5 - 1 = 4. The
    // hits come sorted by distance although Far was made first, and the box around the origin
    // counts too. The default mask leaves out the Item layer.
    const auto hits = Physics().Raycast({0, 0}, {3, 0}, INFINITY, {}, buffer);
    ASSERT_THAT(Names(hits), ElementsAre("Here", "Near", "Far"));
    EXPECT_NEAR(hits[1].distance, 4, 0.001);
    EXPECT_NEAR(hits[2].point.x, 8, 0.001);

    // A reach of 3.9 ends just short of Near at 4.
    EXPECT_THAT(Names(Physics().Raycast({0, 0}, {1, 0}, 3.9f, LayerMask::All(), buffer)),
                ElementsAre("Here", "Item"));
    // A buffer that is too small keeps the nearest hits, not the first ones made.
    EXPECT_THAT(Names(Physics().Raycast({0, 0}, {1, 0}, 99, {}, std::span(buffer).first(2))),
                ElementsAre("Here", "Near"));
    EXPECT_THAT(Names(Physics().OverlapPoint({5, 0}, {}, buffer)), ElementsAre("Near"));
}

TEST_F(ColliderTest, EveryEnterGetsItsExit) {
    Collider& area = Make(R"({"name": "Area", "BoxCollider": {"size": 2}})");
    Listen(area);
    int stays = 0;
    area.OnStay.Add(area, [&] { ++stays; });

    // Five ways to part, and an exit has to follow each of them. Switching off the area comes last
    // because nothing switches it on again.
    const std::function<void(Object&)> partings[] = {
        [](Object& ball) { ball.SetPosition(Vec2(9, 0)); },
        [](Object& ball) { ball.SetActive(false); },
        [](Object& ball) { ball.Destroy(); },
        [](Object& ball) { ball.Get<Collider>().DestroyComponent(); },
        [&](Object&) { area.SetEnabled(false); },
    };
    // Balls left over from earlier rounds are out of reach, inactive or without a collider, so
    // they add no entries.
    for (const auto& part : partings) {
        heard.clear();
        stays = 0;
        Object& ball = Spawn(R"({"name": "Ball", "CircleCollider": {}})");
        RunFrames(5);
        part(ball);
        RunFrames(5);
        EXPECT_THAT(heard, ElementsAre("+Ball", "-Ball"));
        EXPECT_GT(stays, 0);
    }
}

TEST_F(ColliderTest, AListenerMaySwitchOffAndDestroyWhatItMeets) {
    Collider& area = Make(R"({"name": "Area", "BoxCollider": {"size": 2}})");
    Make(R"({"name": "A", "CircleCollider": {}})");
    Make(R"({"name": "B", "CircleCollider": {}})");
    // Added before the listener below, so "+A" is written down before A is destroyed.
    Listen(area);
    area.OnEnter.Add(area, [&](Collider& other) {
        other.Self().Destroy();
        area.Self().SetActive(false);
    });
    RunFrames(5);
    // B overlaps the area as well, but the first event switches the area off, so B never enters. A
    // still gets its exit, with its name readable, though it was destroyed during its own enter.
    EXPECT_THAT(heard, ElementsAre("+A", "-A"));
}

}  // namespace
}  // namespace Testing
