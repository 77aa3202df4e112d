/*
 * Checks three item behaviours in scenes built from JSON: a smudge that fades in steps, a pooled
 * effect that drifts down and fades, and a cached pose that is restored. A test builds its scene,
 * starts the behaviour, then moves simulated time on and reads the state in between, so the order
 * of the time steps matters.
 */
#include "engine/draw/drawable.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/pool/pool.h"
#include "gameplay/utilities/item_blur_controller.h"
#include "gameplay/utilities/item_cached.h"
#include "tests/support/tool_test.h"

namespace Testing {
namespace {

using namespace Engine;

using UtilitiesTest = ToolTest;

TEST_F(UtilitiesTest, ASmudgeFadesStepByStepAndVanishesWithItsSparkle) {
    Build(R"({"template": "thing", "name": "Smudge", "position": [2, 1],
              "ItemBlurController": {"_blurAlphaByInterval": -0.25, "_intervalTime": 0.1,
                                     "_sfxCleaning": "sounds/scrub", "_vfxStar": "Star"}},
             {"name": "Star", "active": false})");
    auto& smudge = The<ItemBlurController>("Smudge");
    int vanished = 0;
    smudge.OnBlurAll.Add(Named("Camera"), [&] { ++vanished; });
    smudge.StartBlur();
    EXPECT_EQ(SoundsPlaying(), 1);
    std::vector<float> alphas;
    // Steps of -0.25 every 0.1 s take the alpha from 1 to 0.75, 0.5 and 0.25. The fourth step, run
    // separately below, reaches 0 and ends the fade.
    for (int step = 0; step < 3; ++step) {
        RunSeconds(0.1);
        alphas.push_back(AlphaOf("Smudge"));
    }
    EXPECT_THAT(alphas, testing::ElementsAre(0.75f, 0.5f, 0.25f));
    EXPECT_TRUE(Named("Smudge").IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(Named("Smudge").IsActive());
    EXPECT_TRUE(Named("Star").IsActive());
    EXPECT_TRUE(IsAt("Star", {2, 1}));
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_EQ(vanished, 1);
    // The smudge is already gone here, and starting it again must not undo the finished state.
    smudge.StartBlur();
    EXPECT_TRUE(smudge.IsBlurAll());
}

TEST_F(UtilitiesTest, AnEffectDriftsDownAndFadesInItsSecondHalf) {
    content.Write("puff.json", R"({"name": "Puff", "SpriteRenderer": {"sprite": "square"},
        "PooledObject_GeneralEffect": {}})");
    Build(R"({"name": "Puffs", "Pool": {"_objectToPool": "puff", "_initPoolSize": 1}})");
    Object& puff = The<Orbkit::Pool>("Puffs").GetPooledObject()->Self();
    puff.SetPosition(Vec2(1, 1));
    RunFrames(2);  // it begins a frame after it is taken
    // The puff is still opaque after 0.24 s and gone by 0.54 s, having sunk from y 1 to about 0.
    RunSeconds(0.24);
    EXPECT_FLOAT_EQ(puff.Get<SpriteRenderer>().GetColor().a, 1);
    RunSeconds(0.3);
    EXPECT_FALSE(puff.IsActive());
    EXPECT_NEAR(puff.Position().y, 0, 0.01);
}

TEST_F(UtilitiesTest, ACachedPoseComesBackWithTheOrderOfTheSortingGroup) {
    Build(R"({"template": "thing", "name": "Cup", "position": [1, 2], "SpriteRenderer": {"order": 4},
              "SortingGroup": {"order": 7}, "ItemCached": {"_isAciveOnLoad": false}})");
    auto& cup = The<ItemCached>("Cup");
    Named("Cup").SetPosition(Vec2(5, 5));
    Named("Cup").SetLocalScale(3);
    The<SortingGroup>("Cup").SetSortingOrder(1);
    The<SpriteRenderer>("Cup").SetSortingOrder(2);
    // Both orders were changed, but only the group's returns to 7. The renderer keeps its 2,
    // because the group's order is the one cached.
    cup.Load();
    EXPECT_TRUE(IsAt("Cup", {1, 2}));
    EXPECT_EQ(Named("Cup").LocalScale(), Vec3(1));
    EXPECT_EQ(The<SortingGroup>("Cup").SortingOrder(), 7);
    EXPECT_EQ(OrderOf("Cup"), 2);
    EXPECT_FALSE(Named("Cup").IsActive());

    // Load left the cup inactive, so it is switched on before the tween.
    Named("Cup").SetActive(true);
    Named("Cup").SetPosition(Vec2(5, 5));
    The<SortingGroup>("Cup").SetSortingOrder(1);
    cup.DoMoveToOriginalCached(0.5f, Ease::Linear);
    // Halfway through the 0.5 s move the group still has order 1. The cached 7 comes back only on
    // arrival.
    RunSeconds(0.25);
    EXPECT_FALSE(IsAt("Cup", {1, 2}));
    EXPECT_EQ(The<SortingGroup>("Cup").SortingOrder(), 1);
    RunSeconds(0.3);
    EXPECT_TRUE(IsAt("Cup", {1, 2}));
    EXPECT_EQ(The<SortingGroup>("Cup").SortingOrder(), 7);
}

}  // namespace
}  // namespace Testing
