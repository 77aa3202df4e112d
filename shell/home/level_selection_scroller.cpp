/*
 * Splits one season's levels into pages, feeds them to the paged grid and opens it where the
 * player goes on. `OnCreate` builds the page data and repairs the current level; `OnStart` relies
 * on both when it sizes the grid and picks the page. The grid then asks `MakePage` for pages by
 * index, and each is filled from `_pageDatas`. That list must not change size without
 * `_pageCount`, which bounds the index.
 */
#include "shell/home/level_selection_scroller.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/lists/paged_grid.h"
#include "shell/config/level_manager.h"
#include "shell/config/level_repair.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

using Levels = LevelManager::Levels;

int StarsOf(const Asset<LevelDataConfig>& config) {
    const LevelData* record = UserData::I().GetLevelData(config->ID);
    // -1 keeps a level without a record apart from one with a record and no stars, which
    // `FirstUnstarred` looks for.
    return record ? record->Star : -1;
}

/// The first level that has a record without stars: where the player goes on.
Asset<LevelDataConfig> FirstUnstarred() {
    for (const Asset<LevelDataConfig>& config : LevelManager::I().Configs()) {
        if (StarsOf(config) == 0) return config;
    }
    return nullptr;
}

}  // namespace

void LevelSelectionScroller::Describe(Type<LevelSelectionScroller>& type) {
    type.Field("_grid", &LevelSelectionScroller::_grid).Required();
    type.Field("_gameEvent", &LevelSelectionScroller::_gameEvent);
}

void LevelSelectionScroller::OnCreate() {
    BuildPages();
    // The repair may unlock a level, so it has to come before `OnStart` reads the records to
    // choose the page.
    RepairCurrentLevel();  // after a win, the level after the furthest with stars
}

void LevelSelectionScroller::BuildPages() {
    const auto& lists = LevelManager::I().ConfigDic();
    const auto found = lists.find(_gameEvent);
    const Levels none;
    // A season without a list is treated as an empty one and still gets a page, with just the slot
    // of levels to come.
    const Levels& levels = found == lists.end() ? none : found->second;

    // The 1 added is the slot of levels to come. If a page held 6, 11 levels would make 12 / 6 = 2
    // pages, and 12 levels 13 / 6, rounded up to 3, the last with that slot alone. The cast to
    // double keeps the fraction that `ceil` needs.
    _pageCount = static_cast<int>(std::ceil((static_cast<double>(levels.size()) + 1) / ITEM_PER_PAGE));
    _pageDatas.assign(_pageCount, {});
    for (int page = 0; page < _pageCount; ++page) {
        const size_t first = static_cast<size_t>(page) * ITEM_PER_PAGE;
        // Stops at the end of the page or of the levels, whichever comes first, so the last page
        // may get fewer or none.
        for (size_t i = first; i < levels.size() && i < first + ITEM_PER_PAGE; ++i) {
            _pageDatas[page].Configs.push_back(levels[i]);
        }
    }
    // There is a last page even without levels, because the count is never below 1.
    _pageDatas.back().Configs.emplace_back(nullptr);  // the levels to come
}

void LevelSelectionScroller::OnStart() {
    const Vec2 room = Self().GetRect().Size();
    const Vec2 page = _grid->TemplateSize();
    // An item takes the full width of the room and keeps the template's height.
    _grid->SetItemSize({room.x, page.y});
    // Half the spare width goes to the left, which centres the page: a room of 1080 and a page of
    // 900 give 90.
    _grid->SetLeftPadding(std::floor(std::abs(room.x - page.x) * 0.5f));
    _grid->Init(_pageCount, *this, [this](int index) { return MakePage(index); });

    Asset<LevelDataConfig> target = FirstUnstarred();
    // With no level waiting for its first star, the grid opens at the end of the catalogue.
    if (!target && !LevelManager::I().Configs().empty()) target = LevelManager::I().Configs().back();
    const int order = target ? LevelManager::I().GetLevelOrder(target->ID) : 0;
    // Orders count from 1 and pages from 0. With 6 to a page, order 6 gives 5 / 6 = 0 and order 7
    // gives 6 / 6 = 1; order 0, for no target, opens the first page.
    _grid->JumpToPage(order > 0 ? (order - 1) / ITEM_PER_PAGE : 0);
}

Component* LevelSelectionScroller::MakePage(int index) {
    // An index outside the pages gets no page, and `_pageDatas` isn't read beyond its ends.
    if (index < 0 || index >= _pageCount) return nullptr;
    auto& page = _grid->TakePage<LevelSelectionPageCellView>();
    page.SetData(index, _pageDatas[index]);
    return &page;
}

}  // namespace Qelta::Game
