/*
 * Checks the pages of levels on the home screen and the level they make current. A test builds a
 * catalogue, writes wins and a current level into the save and the manager, and only then spawns
 * the pages, because the scroller chooses the current level as it starts. What the player sees is
 * read back from the cells in view.
 */
#include <fmt/format.h>

#include "engine/ui/lists/paged_grid.h"
#include "engine/ui/text.h"
#include "shell/config/level_manager.h"
#include "shell/home/level_selection_cell.h"
#include "shell/home/level_selection_scroller.h"
#include "shell/player/user_data.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

class HomeTest : public Testing::RewardTest {
protected:
    /// Levels with the ids 1 to `count`, then the home screen's pages of them.
    void Catalogue(int count) {
        std::string configs;
        for (int id = 1; id <= count; ++id) {
            // Doubled braces are literal ones to fmt. The first placeholder takes the comma, which
            // is empty for level 1, so the JSON list has no stray separator.
            configs += fmt::format(R"({}{{"ID": {}, "SceneReference": "levels/bar", "Icon": "kit/circle"}})",
                                   id > 1 ? ", " : "", id);
        }
        Spawn(R"({"LevelManager": {"_configs": [)" + configs + "]}}");
        LevelManager::I().Init();
    }

    LevelSelectionScroller& Pages() {
        Object& canvas = Spawn(R"({"rect": {}, "Canvas": {}, "children": [
            {"name": "Levels", "rect": {"size": [1080, 640]}, "Image": {}, "ClipRect": {},
             "PagedGrid": {"axis": "Horizontal", "page": "templates/home/level_page", "snap": true},
             "LevelSelectionScroller": {"_grid": "."}}]})");
        // The frames let the scroller start and the grid lay out its cells before a test looks at
        // them.
        RunFrames(2);
        return *canvas.FindInChildren<LevelSelectionScroller>();
    }

    /// What the shown cells say, left to right: their numbers, or "soon".
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (LevelSelectionCell* cell : FindAllInWorld<LevelSelectionCell>()) {
            const float x = cell->Self().Position().x;
            // Cells of neighbouring pages may exist too, so those outside the 1080 units of the
            // page's width are passed over.
            if (!cell->Self().IsActiveInHierarchy() || x < 0 || x > 1080) continue;  // off the page in view
            shown.push_back(
                cell->Config() ? std::string(cell->Self().FindChild("Open/Tag/Number")->Get<Text>().GetText())
                               : "soon");
        }
        return shown;
    }

    static void Won(int id) { UserData::I().CompleteLevelData(id, 3); }
};

TEST_F(HomeTest, PagesHoldTwoLevelsAndEndWithTheRoomsToCome) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {5, {"5", "soon"}}, {4, {"soon"}}, {1, {"1", "soon"}}};
    for (const auto& [levels, lastPage] : cases) {
        Relaunch();
        Catalogue(levels);
        LevelSelectionScroller& pages = Pages();
        // Integer division leaves room for the "soon" cell: 5 levels give 3 pages, the last with
        // level 5 and "soon"; 4 also give 3, the last with "soon" alone; 1 gives a single page.
        EXPECT_EQ(pages.PageCount(), levels / 2 + 1) << levels;
        pages.Self().Get<PagedGrid>().JumpToPage(pages.PageCount() - 1);
        RunFrames(2);
        EXPECT_EQ(Shown(), lastPage) << levels;
    }
}

TEST_F(HomeTest, AfterAWinTheLevelAfterTheFurthestWonBecomesCurrent) {
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{1}, 1, 2},        // the next one, which opens
        {{1, 2, 3}, 3, 1},  // after the last, the first again
        {{1, 2}, 1, 3},     // a replay of an early level goes on past the furthest
    };
    for (const auto& [won, current, expected] : cases) {
        Relaunch();
        Catalogue(3);
        LevelManager& levels = LevelManager::I();
        // The wins come first and the current level second, both before Pages, which acts on them.
        for (int id : won) Won(id);
        levels.SetCurrentConfig(levels.GetLevelConfig(current));
        Pages();
        EXPECT_EQ(levels.CurrentConfig()->ID, expected) << current;
        // The chosen level must also have a record in the save. In the first and third cases it
        // has no win, so the pages themselves have to open it.
        EXPECT_NE(UserData::I().GetLevelData(expected), nullptr) << current;
    }
}

TEST_F(HomeTest, ASaveWithoutALevelRecordLeavesTheCurrentLevelAlone) {
    Catalogue(2);
    LevelManager::I().SetCurrentConfig(LevelManager::I().GetLevelConfig(2));
    Pages();
    EXPECT_EQ(LevelManager::I().CurrentConfig()->ID, 2);
    // Two cells mean that the page with levels 1 and 2 is in view, as the page after it holds a
    // lone "soon".
    EXPECT_EQ(Shown().size(), 2);
}

}  // namespace
}  // namespace Qelta::Game
