/*
 * Supplies a `ScrollList` with one kind of pet item. The configs are copied from `PetManager`
 * once, on creation, so its `Init` must have filled the catalogue by then; otherwise the list
 * stays empty. The scroller then asks for the count, the sizes and the cells.
 */
#include "collections/pet/pet_item_scroller.h"

#include "collections/pet/pet_item_cell_views.h"

namespace Qelta::Game {

void PetItemScroller::Describe(Type<PetItemScroller>& type) {
    type.Field("_scroller", &PetItemScroller::_scroller).Required();
    type.Field("_cellViewTemplate", &PetItemScroller::_cellViewTemplate).Required();
    type.Field("_petItemType", &PetItemScroller::_petItemType);
}

void PetItemScroller::OnCreate() {
    const auto& lists = PetManager::I().ItemConfigDic();
    const auto found = lists.find(_petItemType);
    if (found != lists.end()) _config = found->second;
}

void PetItemScroller::OnStart() {
    _scroller->SetSource(*this);
}

Component& PetItemScroller::CellAt(int index) {
    Component& cell = _scroller->TakeCell(_cellViewTemplate);
    const PetItemDataConfig& config = *_config.at(static_cast<size_t>(index));
    // A cell is filled only if its view fits the kind of the item.
    if (auto* equipment = cell.Self().Find<PetItemCellView_Equipment>(); equipment && config.IsEquipment()) {
        equipment->Init(config);
    } else if (auto* food = cell.Self().Find<PetItemCellView_Consumable>(); food && !config.IsEquipment()) {
        food->Init(config);
    }
    return cell;
}

}  // namespace Qelta::Game
