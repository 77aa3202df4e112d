/*
 * Runs particle systems for set numbers of frames or seconds and checks how many particles live,
 * when a system stops and where its quads lie. Make spawns a system from a few JSON fields, and
 * Quads gathers the world boxes it would draw. Expected numbers follow from rate, life and speed,
 * with a small tolerance where frames make them uneven.
 */
#include "engine/particles/particle_system.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

struct ParticleSystemTest : Testing::WorldTest {
    // The fields are bare JSON members, pasted in after the sprites; doubled braces in the format
    // stand for single ones.
    ParticleSystem& Make(std::string_view fields, Object* parent = nullptr) {
        return Spawn(fmt::format(R"({{"name": "Fx", "ParticleSystem": {{"sprites": ["fx/ring"], {}}}}})",
                                 fields),
                     parent)
            .Get<ParticleSystem>();
    }

    static std::vector<Rect> Quads(const ParticleSystem& system) {
        std::vector<Rect> quads;
        system.ForEachQuad(system.Self().LocalToWorld(),
                           [&](const Sprite&, const Affine& place, const Rect& rect, Color) {
                               quads.push_back(place.Bounds(rect));
                           });
        return quads;
    }
};

TEST_F(ParticleSystemTest, ABurstRunsOutAndLeavesTheGamesLuckAlone) {
    ParticleSystem& system = Make(R"("burst": 30, "limit": 20, "life": [0.5, 1])");
    int stops = 0;
    system.OnStopped.Add(system, [&] { ++stops; });
    RunSeconds(0.4);
    // The limit cuts the burst of 30 to 20, and none has died yet because the shortest life is
    // 0.5. After 1.1 seconds even the longest life of 1 is over.
    EXPECT_EQ(system.Particles().size(), 20u);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.7);
    EXPECT_FALSE(system.IsPlaying() || system.IsAlive());
    EXPECT_EQ(stops, 1);

    const float draw = Random().Range(0, 1);
    NewWorld();
    // A fresh world deals the same first number, so the burst before took none from the shared
    // random sequence.
    EXPECT_EQ(Random().Range(0, 1), draw);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndLetParticlesLiveOn) {
    constexpr auto Stream = R"("rate": 30, "loop": true, "life": 1, "playWhenEnabled": false)";
    ParticleSystem& system = Make(Stream);
    const ParticleSystem& below = Make(Stream, &system.Self());
    RunSeconds(1);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    RunSeconds(3);
    // At 30 a second and a life of 1 the number settles at 30. Half a second after Stop, the older
    // half is gone and 15 remain.
    EXPECT_NEAR(static_cast<double>(below.Particles().size()), 30, 1);
    system.Stop();
    RunSeconds(0.5);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_NEAR(static_cast<double>(below.Particles().size()), 15, 1);
    RunSeconds(0.6);
    EXPECT_FALSE(system.IsAlive());

    // Prewarm fills the system at once, before any frame has run.
    EXPECT_GT(Make(R"("rate": 30, "loop": true, "prewarm": true)").Particles().size(), 25u);
}

TEST_F(ParticleSystemTest, ParticlesMoveInPixelsAndFollowTheirObjectUnlessTheyTrail) {
    for (const bool trails : {false, true}) {
        ParticleSystem& system =
            Make(fmt::format(R"("burst": 1, "life": 2, "direction": 0, "spread": 0, "speed": 200,
            "gravity": 100, "size": 100, "sizeOverLife": [1, 0], "trail": {})",
                             trails));
        RunFrames(61);
        system.Self().SetPosition(Vec2(5, 0));
        const Rect quad = Quads(system).at(0);
        // At an age of about one second, 200 pixels make 2 units. The particle follows its object
        // to 5 + 2 = 7, or stays at 2 if it trails. Gravity gives 0.5 * 1 * 1 = 0.5 down, and half
        // of its life leaves half of its size.
        EXPECT_NEAR(quad.Center().x, trails ? 2 : 7, 0.02f);
        EXPECT_NEAR(quad.Center().y, -0.5f, 0.02f);
        EXPECT_NEAR(quad.Size().x, 0.5f, 0.02f);
    }
}

TEST_F(ParticleSystemTest, EmitsFromTheVisiblePartsOfAPicture) {
    content.Write("art/half.svg", R"(<svg width="200" height="100"><rect width="100" height="100"/></svg>)");
    const Object& item =
        Spawn(R"({"name": "Item", "position": [3, 2], "SpriteRenderer": {"sprite": "half", "flipX": true}})");
    ParticleSystem& system = Make(R"("burst": 20)");
    // Set before the first frame, so the burst already starts from the picture.
    system.EmitFrom(item.Get<SpriteRenderer>());
    RunFrames();
    // The visible left half is flipped to x 3 to 4. Without a full count the loop below could pass
    // on an empty list.
    ASSERT_EQ(Quads(system).size(), 20u);
    for (const Rect& quad : Quads(system))
        EXPECT_TRUE((Rect{{2.98f, 1.5f}, {4, 2.5f}}).Contains(quad.Center()));
}

}  // namespace
}  // namespace Engine
