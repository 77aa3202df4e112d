/*
 * Fills the cells of one page with its levels, ends them with a slot of levels to come where there
 * is room, and hides the rest.
 */
#include "shell/home/level_selection_page_cell_view.h"

#include "shell/home/level_selection_cell.h"

namespace Qelta::Game {

void LevelSelectionPageCellView::Describe(Type<LevelSelectionPageCellView>& type) {
    type.Field("_cells", &LevelSelectionPageCellView::_cells).Required();
}

void LevelSelectionPageCellView::SetData(int dataIndex, const LevelSelectionPageData& data) {
    _dataIndex = dataIndex;
    bool isPastTheEnd = false;
    for (size_t slot = 0; slot < _cells.size(); ++slot) {
        LevelSelectionCell& cell = *_cells[slot];
        cell.Self().SetActive(!isPastTheEnd);
        if (isPastTheEnd) continue;
        // Numbers run on from page to page: with 6 cells, the first slot of page index 2 is 2 * 6
        // + 0 + 1 = 13. This needs as many cells here as the scroller puts levels on a page.
        const int number = dataIndex * static_cast<int>(_cells.size()) + static_cast<int>(slot) + 1;
        const bool isLevel = slot < data.Configs.size() && data.Configs[slot];
        // `Init` doesn't clear the old level when it gets none, so that is done first.
        cell.ResetAll();
        cell.Init(isLevel ? data.Configs[slot] : nullptr, number);
        // The first slot without a level still shows as coming soon; only those after it are
        // hidden. A page full of levels has no such slot.
        isPastTheEnd = !isLevel;
    }
}

}  // namespace Qelta::Game
