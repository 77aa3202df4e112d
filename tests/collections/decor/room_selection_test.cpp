/*
 * Checks how rooms are split into pages for the free-mode scroller, and how a finished level hands
 * over to the next one. The page test is plain: it numbers some rooms, asks for pages and compares
 * ids. The repair tests share the UserData and LevelManager singletons, which the fixture fills
 * before each test, so progress and the current level must agree for a step forward.
 */
#include "collections/decor/free_mode_selection_scroller.h"
#include "framework/save/save_manager.h"
#include "shell/config/level_manager.h"
#include "shell/config/level_repair.h"
#include "shell/player/user_data.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using RoomConfig = FreeModeConfig::RoomConfig;

TEST(RoomSelectionPagesTest, HoldTwoRoomsEachAndThenTheComingSoonCard) {
    // Room ids start at 1, so the 0 that stands for a null config cannot be mistaken for a room.
    // With 3 rooms the card fills the free half of page two; with 4 it needs a page of its own.
    const auto layout = [](int roomCount) {
        std::vector<RoomConfig> rooms(roomCount);
        for (int i = 0; i < roomCount; ++i) rooms[i].id = i + 1;
        std::vector<std::vector<int>> pages;  // room ids, 0 for the coming-soon card
        for (const auto& page : FreeModeSelectionScroller::Pages(rooms)) {
            auto& ids = pages.emplace_back();
            for (const RoomConfig* room : page.Configs) ids.push_back(room ? room->id : 0);
        }
        return pages;
    };
    using Pages = std::vector<std::vector<int>>;
    EXPECT_EQ(layout(0), Pages({{0}}));
    EXPECT_EQ(layout(1), Pages({{1, 0}}));
    EXPECT_EQ(layout(3), Pages({{1, 2}, {3, 0}}));
    EXPECT_EQ(layout(4), Pages({{1, 2}, {3, 4}, {0}}));
}

class LevelRepairTest : public Testing::WorldTest {
protected:
    LevelRepairTest() {
        // The file must exist under the name that the configs give as their scene. The manager is
        // spawned before its Init, and the ids 1, 4, 8 leave gaps, so the next level is the next
        // entry, not id + 1.
        content.Write("scenes/Empty.json", "{}");
        SaveManager::I().RegisterSaveData(UserData::I());
        SaveManager::I().Load();
        Spawn(R"({"LevelManager": {"_configs": [{"ID": 1, "SceneReference": "Empty"},
            {"ID": 4, "SceneReference": "Empty"}, {"ID": 8, "SceneReference": "Empty"}]}})");
        LevelManager::I().Init();
    }
};

TEST_F(LevelRepairTest, AWonLevelLeadsToTheNextOnceAndOnlyOnce) {
    UserData& player = UserData::I();
    LevelManager& levels = LevelManager::I();
    player.UnlockLevelDataIfNeed(1);
    levels.SetCurrentConfig(levels.GetLevelConfig(1));
    RepairCurrentLevel();
    EXPECT_EQ(levels.CurrentConfig()->ID, 1);  // not won yet
    EXPECT_EQ(player.GetLevelData(4), nullptr);

    player.CompleteLevelData(1, 3);
    RepairCurrentLevel();
    EXPECT_EQ(levels.CurrentConfig()->ID, 4);
    ASSERT_NE(player.GetLevelData(4), nullptr);
    // Level 4 is now current but not won, so a second repair must not run on to 8.
    RepairCurrentLevel();
    EXPECT_EQ(levels.CurrentConfig()->ID, 4);
    EXPECT_EQ(player.GetLevelData(8), nullptr);
}

}  // namespace
}  // namespace Qelta::Game
