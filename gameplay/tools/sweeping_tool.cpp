#include "gameplay/tools/sweeping_tool.h"

namespace Qelta::Template::Organization {

void SweepingTool::Init(ItemList items) {
    _items = std::move(items);
    StartOver(_items.size());
}

void SweepingTool::Act() {
    // By index, since a listener may call `Init`.
    for (size_t i = 0; i < _items.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Object* item = _items[i].Get();
        if (!item || IsHandled(*item) || !IsWithinReach(*item, _checkRadius)) continue;
        MarkHandled(*item);
        Sweep(*item);
    }
}

}  // namespace Qelta::Template::Organization
