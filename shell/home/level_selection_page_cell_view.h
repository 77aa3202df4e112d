#pragma once

#include <vector>

#include "framework/prelude.h"
#include "shell/config/level_data_config.h"

namespace Qelta::Game {

class LevelSelectionCell;

/// The levels of one page, in order. An empty entry is the slot of levels to come.
struct LevelSelectionPageData {
    std::vector<Asset<LevelDataConfig>> Configs;
};

/// One page of the home screen's levels.
class LevelSelectionPageCellView final : public Component {
public:
    static void Describe(Type<LevelSelectionPageCellView>& type);

    int DataIndex() const { return _dataIndex; }
    void SetData(int dataIndex, const LevelSelectionPageData& data);

private:
    std::vector<Ref<LevelSelectionCell>> _cells;
    int _dataIndex = 0;
};

}  // namespace Qelta::Game
