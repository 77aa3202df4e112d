#pragma once

#include "levelplay/boosters/base_item.h"

namespace Qelta::Template::Organization {
class ItemDragIntoBoxController;
class SortingOrderManager;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

/// Puts away, for good, the first loose item that a box would take now.
class CompassItem final : public BaseItem {
public:
    bool HasWork() override;

    /// The item is in its box.
    Event<Template::Organization::ItemDragIntoBoxController&> OnUsed;

private:
    void Apply() override;
    void PutAway(Template::Organization::ItemDragIntoBoxController& item, Vec2 point);

    Ref<Template::Organization::SortingOrderManager> _sortingOrderManager;
};

}  // namespace Qelta::Game
