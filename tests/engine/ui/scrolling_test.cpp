/*
 * Moves scroll views, recycling lists and paged grids with simulated fingers, then checks where
 * they come to rest and which cells they show. Cells are named after their index, so Shown can
 * read the visible range from the objects, and NumberedCells collects taps by index. A window of
 * 600 with cells of 200 shows three at rest.
 */
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/lists/paged_grid.h"
#include "engine/ui/lists/scroll_list.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{540, 960};

/// Names each cell after its index, and notes the taps on it.
struct NumberedCells final : Tracked, IScrollListSource {
    int CellCount() const override { return count; }
    float CellSize(int) const override { return 200; }
    Component& CellAt(int index) override { return Fill(list->TakeCell(cell), index); }

    Button& Fill(Button& button, int index) {
        button.Self().SetName(std::to_string(index));
        // A cell object is used again for other indexes. Without this, a tap would also report the
        // index it had before.
        button.OnClick.Clear();
        button.OnClick.Add(*this, [this, index] { tapped.push_back(index); });
        return button;
    }

    int count = 100;
    Ref<ScrollList> list;
    TemplateOf<Button> cell;
    std::vector<int> tapped;
};

class ScrollingTest : public WorldTest {
protected:
    ScrollingTest() {
        content.Write("cell.json",
                      R"({"name": "Cell", "rect": {"size": 180}, "TouchArea": {}, "Button": {}})");
    }

    /// A window of 600 by 600 in the middle of the screen.
    template <class T>
    T& SpawnScroller(const std::string& members) {
        Spawn(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
            {"name": "Scroller", "rect": {"size": 600}, "TouchArea": {}, "ClipRect": {}, )" +
              members + "}]}");
        return Named("Scroller").Get<T>();
    }

    ScrollList& SpawnList() {
        // The list and the template are set before SetSource, because CellAt needs both to supply
        // the first cells.
        cells.list = SpawnScroller<ScrollList>(R"("ScrollList": {"axis": "Horizontal"})");
        cells.cell = TemplateOf<Button>(LoadAsset<ObjectTemplate>("cell"));
        cells.list->SetSource(cells);
        return *cells.list;
    }

    PagedGrid& SpawnGrid(const std::string& fields, Vec2 itemSize, int pageCount) {
        auto& grid = SpawnScroller<PagedGrid>(R"("PagedGrid": {"page": "cell")" + fields + "}");
        grid.SetItemSize(itemSize);
        // Centres the cell of 180 in the window: (600 - 180) / 2 = 210.
        grid.SetLeftPadding((600 - grid.TemplateSize().x) / 2);
        grid.Init(pageCount, cells,
                  [this, &grid](int index) { return &cells.Fill(grid.TakePage<Button>(), index); });
        return grid;
    }

    static std::vector<int> Shown() {
        std::vector<int> shown;
        for (const Object* cell : Named("Scroller").Children()) {
            // Cells that aren't in use stay children but are inactive. Each active child must have
            // a number for a name, which Fill sees to.
            if (cell->IsActive()) shown.push_back(std::stoi(cell->Name()));
        }
        // The order of the children says nothing about their indexes once cells are recycled.
        std::ranges::sort(shown);
        return shown;
    }

    /// Drags, and waits before lifting, so that nothing is flung.
    void Slide(Vec2 by) {
        FingerDown(Middle);
        FingerMove(Middle + by, 0.2);
        RunSeconds(0.5);
        FingerUp();
    }

    NumberedCells cells;
};

TEST_F(ScrollingTest, AViewFollowsTheFingerCoastsAndSpringsBackFromItsEnds) {
    auto& view = SpawnScroller<Scroller>(R"("ScrollView": {"content": "Content"}, "children": [
        {"name": "Content", "rect": {"anchor": "fill-top", "size": [0, 3000]}}])");
    // How far the content's top is above the window's top: 0 at the start and 3000 - 600 = 2400 at
    // the end.
    const auto top = [] { return Named("Content").GetRect().WorldRect().max.y - (Middle.y + 300); };

    Slide({0, 200});
    RunSeconds(1);
    // The way to the drag threshold may be lost, hence the tolerance.
    EXPECT_NEAR(top(), 200, EventSystem::DragThreshold);

    // Lifted without a pause, so the view coasts well past the 200 + 200 that the finger moved.
    Drag(Middle, Middle + Vec2(0, 200));
    RunSeconds(4);
    EXPECT_GT(top(), 800);
    EXPECT_LT(top(), 2400);

    // Strong enough to overshoot the end, from where the view must return to exactly 2400.
    Drag(Middle, Middle + Vec2(0, 900));
    RunSeconds(4);
    EXPECT_NEAR(top(), 2400, 0.01);

    view.JumpTo(0);
    FingerDown(Middle);
    FingerMove(Middle - Vec2(0, 400), 0.2);
    // Beyond the start the view gives way only in part: it moves less than 250 for the finger's
    // 400.
    EXPECT_LT(top(), -50);
    EXPECT_GT(top(), -250);
    FingerUp();
    RunSeconds(2);
    EXPECT_NEAR(top(), 0, 0.01);
}

TEST_F(ScrollingTest, AListShowsEveryCellWithAHandfulOfObjects) {
    const ScrollList& list = SpawnList();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));

    // The limit of 20 flings ends the loop even if the list never reaches its end.
    for (int fling = 0; fling < 20 && list.Fraction() < 1; ++fling) {
        Drag(Middle, Middle - Vec2(500, 0));
        RunSeconds(2);
    }
    RunSeconds(1);
    EXPECT_THAT(Shown(), ElementsAre(97, 98, 99));
    // Between two resting places four cells of 200 overlap the window, so four objects serve all
    // 100 cells.
    EXPECT_EQ(list.Self().ChildCount(), 4);
    EXPECT_THAT(cells.tapped, IsEmpty());

    Tap(Middle);
    EXPECT_THAT(cells.tapped, ElementsAre(98));
}

TEST_F(ScrollingTest, ATouchStopsARushingListAndPressesNothing) {
    const ScrollList& list = SpawnList();
    Drag(Middle, Middle - Vec2(500, 0));
    // Still coasting at this point, so the next touch has something to stop.
    RunFrames(5);
    FingerDown(Middle);
    const float caught = list.Position();
    FingerUp();
    RunSeconds(1);
    // Lifting the finger must not set the list moving again.
    EXPECT_EQ(list.Position(), caught);
    EXPECT_THAT(cells.tapped, IsEmpty());
}

TEST_F(ScrollingTest, AReloadKeepsTheFractionOrStartsOverAlsoWhileHidden) {
    ScrollList& list = SpawnList();
    // With 13 cells the list can scroll 2600 - 600 = 2000. Half of that is 1000, which puts cell 5
    // first.
    list.JumpToFraction(0.5f);
    cells.count = 13;
    list.Reload(list.Fraction());
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7));

    list.Self().SetActive(false);
    cells.count = 2;
    // Reloaded while inactive and without a fraction, so the list must show its new cells from the
    // start once it is active again.
    list.Reload();
    list.Self().SetActive(true);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(0, 1));

    // With no cells there is nothing to scroll, and both the fraction and the drag must leave the
    // position at 0.
    cells.count = 0;
    list.Reload(list.Fraction());
    Drag(Middle, Middle - Vec2(200, 0));
    RunSeconds(2);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(list.Position(), 0);
}

TEST_F(ScrollingTest, AGridJumpsToAPageOrAsNearAsItsEndAllows) {
    PagedGrid& grid = SpawnGrid("", {600, 200}, 10);
    grid.JumpToPage(4);
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6));
    Tap(Middle);
    EXPECT_THAT(cells.tapped, ElementsAre(5));

    // Ten pages of 200 scroll by at most 2000 - 600 = 1400, which leaves page 7 on top.
    grid.JumpToPage(9);
    EXPECT_THAT(Shown(), ElementsAre(7, 8, 9));
}

TEST_F(ScrollingTest, ASnappingGridRestsOnAPage) {
    const PagedGrid& grid = SpawnGrid(R"(, "axis": "Horizontal", "snap": true)", {600, 600}, 4);
    const auto restingPage = [&] {
        RunSeconds(3);
        // An item is 600 wide, so the quotient is the page number, and a whole one only when the
        // grid rests on a page.
        return grid.Position() / 600;
    };

    // A slow slide goes to the nearest page: 200 is less than half of 600 and falls back, 400 is
    // more and moves on.
    Slide({-200, 0});
    EXPECT_EQ(restingPage(), 0);
    Slide({-400, 0});
    EXPECT_EQ(restingPage(), 1);
    // A quick flick turns the page, although 100 is far from half.
    Drag(Middle, Middle - Vec2(100, 0));
    EXPECT_EQ(restingPage(), 2);
    Drag(Middle, Middle + Vec2(100, 0));
    EXPECT_EQ(restingPage(), 1);
    // A harder throw passes more than one page, here from 1 to the last.
    Drag(Middle, Middle - Vec2(500, 0));
    EXPECT_EQ(restingPage(), 3);
    EXPECT_FLOAT_EQ(Named("3").Position().x, Middle.x);
}

}  // namespace
}  // namespace Engine
