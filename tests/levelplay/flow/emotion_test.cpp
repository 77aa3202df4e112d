/*
 * The test answers right, then wrong while the first icon is fading, and follows the single icon
 * both answers share. The second answer must bring back full opacity, its own sprite and a whole
 * new showing.
 */
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "levelplay/flow/emotion_manager.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;

using EmotionTest = WorldTest;

TEST_F(EmotionTest, ASecondAnswerStartsTheIconAfresh) {
    auto& emotion = Spawn(R"({"template": "templates/emotion"})").Get<Qelta::Game::EmotionManager>();
    auto& icon = Named("Icon").Get<SpriteRenderer>();
    EXPECT_FALSE(icon.Self().IsActive());

    emotion.Right();
    RunSeconds(1.9);  // it is fading
    emotion.Wrong();
    RunSeconds(1.5);
    EXPECT_TRUE(icon.Self().IsActive());
    EXPECT_EQ(icon.GetColor().a, 1);
    EXPECT_EQ(icon.GetSprite()->AssetName(), "reward/emotion_wrong");
    // That makes 2.2 seconds since the second answer.
    RunSeconds(0.7);
    EXPECT_FALSE(icon.Self().IsActive());
}

}  // namespace
}  // namespace Testing
