#pragma once

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Game {

/// A finger could pick it up now, none has, and it lies in no box: what a booster may help with. An item that
/// its step hasn't freed yet, or that lies locked below another or behind a shut door, is not loose.
inline bool IsLoose(const Template::Organization::ItemDragIntoBoxController& item) {
    return item.IsEnabled() && item.CanDrag() && item.CanDrop() && !item.IsDragging() && !item.IsInsideBox();
}

}  // namespace Qelta::Game
