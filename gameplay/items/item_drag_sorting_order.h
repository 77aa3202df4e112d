#pragma once

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

/// An item that is lifted in the drawing order when it is picked up. Its parts keep their layering.
class ItemDragSortingOrder : public ItemDrag, public ISortingOrder {
public:
    bool CanSetSortingOrder() const override { return true; }
    /// That of its sorting group, or else of its sprite.
    int GetSortingOder() const override;
    int SetSortingOrder(int soringOrder) override;

protected:
    /// The order of its own sprite; for an item that has none, of the first one below it.
    int SpriteOrder() const;
};

}  // namespace Qelta::Template::Organization
