#pragma once

#include <vector>

#include "framework/prelude.h"
#include "shell/config/level_data_config.h"
#include "shell/home/level_selection_page_cell_view.h"

namespace Engine {
class PagedGrid;
}

namespace Qelta::Game {

/// The home screen's levels, two a page, with the slot of levels to come at the end. It opens at the page of
/// the level that the player is on.
class LevelSelectionScroller final : public Component {
public:
    static constexpr int ITEM_PER_PAGE = 2;

    static void Describe(Type<LevelSelectionScroller>& type);

    int PageCount() const { return _pageCount; }

private:
    void OnCreate() override;
    void OnStart() override;

    void BuildPages();
    Component* MakePage(int index);

    Ref<PagedGrid> _grid;
    EGameEvent _gameEvent = EGameEvent::None;

    int _pageCount = 0;
    std::vector<LevelSelectionPageData> _pageDatas;
};

}  // namespace Qelta::Game
