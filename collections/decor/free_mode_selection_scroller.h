#pragma once

#include <array>
#include <vector>

#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"

namespace Engine {
class PagedGrid;
}

namespace Qelta::Game {

class FreeModeSelectionCell;

/// The rooms of one page; a null entry is the coming-soon card.
struct RoomSelectionPageData {
    std::vector<const FreeModeConfig::RoomConfig*> Configs;
};

/// One page of the room grid.
class FreeModeSelectionPageCellView final : public Component {
public:
    static void Describe(Type<FreeModeSelectionPageCellView>& type);

    int DataIndex() const { return _dataIndex; }
    void SetData(int index, const RoomSelectionPageData& data);

private:
    int _dataIndex = -1;
    std::vector<Ref<FreeModeSelectionCell>> _cells;
};

/// The rooms of the catalogue, two a page, and a coming-soon card after the last.
class FreeModeSelectionScroller final : public Component {
public:
    static constexpr int ITEM_PER_PAGE = 2;

    static void Describe(Type<FreeModeSelectionScroller>& type);

    /// The pages for these rooms, in their order.
    static std::vector<RoomSelectionPageData> Pages(const std::vector<FreeModeConfig::RoomConfig>& rooms);

private:
    void OnCreate() override;

    Ref<PagedGrid> _grid;
    std::vector<RoomSelectionPageData> _pageDatas;
};

}  // namespace Qelta::Game
