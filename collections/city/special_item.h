#pragma once

#include "framework/prelude.h"

namespace Qelta::Template::Organization {
class ItemDragIntoBoxController;
}

namespace Qelta::Game {

/// Marks a level's item as a piece of a city. It says so each time the item is put into a box; whether the
/// piece is new is for the claim to decide.
class SpecialItem final : public Component {
public:
    static void Describe(Type<SpecialItem>& type);

    int SpecialItemId() const { return _specialItemId; }

    /// With the piece's id.
    Event<int> onSpecialItemDropIntoBox;

private:
    void OnCreate() override;
    void OnStart() override;

    int _specialItemId = 0;
    Ref<Template::Organization::ItemDragIntoBoxController> _itemDragIntoBoxController;
};

}  // namespace Qelta::Game
