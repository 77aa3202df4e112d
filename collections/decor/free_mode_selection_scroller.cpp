/*
 * Splits the catalogue's rooms into pages and feeds them to a paged grid. OnCreate builds the page
 * data and gives the grid its size and a callback; the callback takes a page view and calls
 * SetData, which passes the configs on to the cells. The page data holds pointers into the
 * catalogue's room list, so that list must stay in place while the pages are in use.
 */
#include "collections/decor/free_mode_selection_scroller.h"

#include <cmath>

#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_selection_cell.h"
#include "engine/ui/lists/paged_grid.h"
#include "shell/config/level_repair.h"

namespace Qelta::Game {

void FreeModeSelectionPageCellView::Describe(Type<FreeModeSelectionPageCellView>& type) {
    type.Field("_cells", &FreeModeSelectionPageCellView::_cells).Required();
}

void FreeModeSelectionPageCellView::SetData(int index, const RoomSelectionPageData& data) {
    _dataIndex = index;
    bool isComingSoonShown = false;
    for (size_t i = 0; i < _cells.size(); ++i) {
        FreeModeSelectionCell& cell = *_cells[i];
        // Cells after the coming-soon card are hidden: a page holding just the card shows it in
        // the first cell and nothing in the second.
        if (isComingSoonShown) {
            cell.Self().SetActive(false);
            continue;
        }
        if (i < data.Configs.size() && data.Configs[i]) {
            cell.Init(data.Configs[i],
                      index * FreeModeSelectionScroller::ITEM_PER_PAGE + static_cast<int>(i) + 1);
        } else {
            cell.Init(nullptr, -1);
            isComingSoonShown = true;
        }
        // Needed when an earlier SetData has hidden this cell.
        cell.Self().SetActive(true);
    }
}

void FreeModeSelectionScroller::Describe(Type<FreeModeSelectionScroller>& type) {
    type.Field("_grid", &FreeModeSelectionScroller::_grid).Required();
}

std::vector<RoomSelectionPageData> FreeModeSelectionScroller::Pages(
    const std::vector<FreeModeConfig::RoomConfig>& rooms) {
    // The extra one always leaves space for the card: 4 rooms give 3 pages, the last with the card
    // alone; 5 rooms also give 3, the last with a room and the card; no rooms give one page.
    const int pageCount = static_cast<int>(rooms.size()) / ITEM_PER_PAGE + 1;
    std::vector<RoomSelectionPageData> pages(pageCount);
    for (size_t i = 0; i < rooms.size(); ++i) pages[i / ITEM_PER_PAGE].Configs.push_back(&rooms[i]);
    pages.back().Configs.push_back(nullptr);
    return pages;
}

void FreeModeSelectionScroller::OnCreate() {
    _pageDatas = Pages(FreeModeManager::I().Config().rooms);
    // Runs before the grid is initialised, so the cells read the levels' states after it.
    RepairCurrentLevel();

    PagedGrid& grid = *_grid;
    const float ownWidth = grid.Self().GetRect().Size().x;
    // Half the difference between the list's width and the template's, in either direction,
    // rounded: 1080 against 900 gives 90.
    grid.SetLeftPadding(std::round(std::abs(ownWidth - grid.TemplateSize().x) / 2));
    grid.SetItemSize({ownWidth, grid.TemplateSize().y});
    grid.Init(static_cast<int>(_pageDatas.size()), *this, [this](int index) -> Component* {
        if (index < 0 || index >= static_cast<int>(_pageDatas.size())) return nullptr;
        auto& page = _grid->TakePage<FreeModeSelectionPageCellView>();
        page.SetData(index, _pageDatas[index]);
        return &page;
    });
}

}  // namespace Qelta::Game
