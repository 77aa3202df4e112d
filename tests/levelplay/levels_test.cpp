#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "tests/support/fingers.h"
#include "tests/support/game_test.h"
#include "tools/playtest/target.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Qelta::Template::Organization;

class PackageLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PackageLevelTest, AfterAnyFumblingItIsWonWithEveryItemInItsPlace) {
    Launch();
    Play("level " + std::to_string(GetParam()));
    Play("wait 1");
    CloseGiftNotice();
    Play("until state Playing");
    Play("wait 2");

    RandomSource chance(1);
    for (int touch = 0; touch < 300; ++touch) {
        auto things = FindAllInWorld<Collider>();
        std::erase_if(things, [](const Collider* thing) { return thing->Self().GetLayer() != Layer::Item; });
        const Vec2 grip = Playtest::ScreenPointOf(chance.Pick(things)->Self());
        if (touch % 2 == 0) {
            Tap(grip);
        } else {
            Drag(grip, {chance.Range(-200, 1280), chance.Range(-200, 2100)}, chance.Range(0, 0.1f));
        }
    }
    Play("solve");

    for (const auto* item : FindAllInWorld<ItemDragIntoBoxController>(Inactive::Include)) {
        EXPECT_TRUE(item->IsInsideBox()) << item->Path();
        EXPECT_EQ(item->DragStyle(), ItemDragModeStyle::FreeInside) << "kept out from under the menu";
        EXPECT_LT(glm::length(item->Self().LocalPosition()), 0.01f) << item->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PackageLevelTest, testing::Values(1, 2));

}  // namespace
}  // namespace Testing
