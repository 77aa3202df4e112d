#pragma once

#include "collections/pet/pet_manager.h"
#include "engine/ui/lists/scroll_list.h"

namespace Qelta::Game {

/// One of the pet screen's two lists: the food, or the equipment, in the catalogue's order.
class PetItemScroller final : public Component, public IScrollListSource {
public:
    static constexpr float CELL_SIZE = 241;  // pixels along the list

    static void Describe(Type<PetItemScroller>& type);

    int CellCount() const override { return static_cast<int>(_config.size()); }
    float CellSize(int /*index*/) const override { return CELL_SIZE; }
    Component& CellAt(int index) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ScrollList> _scroller;
    TemplateOf<Component> _cellViewTemplate;
    EPetItemType _petItemType = EPetItemType::Consumable;
    PetManager::Configs _config;
};

}  // namespace Qelta::Game
