/*
 * The tests let the idle timer run out and then work on an item to see whether that counts as
 * progress. The timer is set to 0.1 seconds, so a run of 0.2 is enough to become idle.
 */
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "levelplay/flow/idle_manager.h"
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using Qelta::Game::IdleManager;

using IdleProgressTest = ItemTest;

TEST_F(IdleProgressTest, AWorkedItemIsProgressIfItWasThereAtTheStart) {
    for (const char* component :
         {R"("ItemDragToChangeScale": {"CanChangeScale": true})",
          R"("ItemDragToSplit": {"CanSplitItem": true, "_splitItemRenderers": ["."]})"}) {
        // An item that is inactive when the timer is set up and shown only later does not count,
        // so working it leaves the game idle.
        for (const bool isActive : {true, false}) {
            Build(fmt::format(R"({{"template": "thing", "name": "Dough", "active": {}, {}}})", isActive,
                              component));
            IdleManager::I().InitTimer(0.1f);
            IdleManager::I().StartTimer();
            RunSeconds(0.2);
            Named("Dough").SetActive(true);
            The<WorkedItem>("Dough").AddDistance(100);
            EXPECT_EQ(IdleManager::I().IsIdle(), !isActive) << component;
        }
    }
}

TEST_F(IdleProgressTest, ClearingAnItemAwayEndsTheIdleTime) {
    Build(R"({"template": "thing", "name": "Cup", "ItemDrag": {}, "DragItemOutOfArea": {}})");
    IdleManager::I().InitTimer(0.1f);
    IdleManager::I().StartTimer();
    RunSeconds(0.2);
    ASSERT_TRUE(IdleManager::I().IsIdle());
    DragTo("Cup", {2, 0});
    // The drop alone is not yet progress. The idle time ends within the next 0.45 seconds, as the
    // cup is cleared away.
    EXPECT_TRUE(IdleManager::I().IsIdle());
    RunSeconds(0.45);
    EXPECT_FALSE(IdleManager::I().IsIdle());
}

}  // namespace
}  // namespace Testing
