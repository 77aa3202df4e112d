/*
 * Registers the fields of the pet's save records by name. `PetSaveData` holds lists of the other
 * two, so all three descriptions together make up the saved format, and renaming a field here
 * changes how it is stored.
 */
#include "collections/pet/pet_save_data.h"

namespace Qelta::Game {

void PetItemData::Describe(Type<PetItemData>& type) {
    type.Field("ID", &PetItemData::ID);
}

void PetConsumableItem::Describe(Type<PetConsumableItem>& type) {
    type.Field("ID", &PetConsumableItem::ID);
    type.Field("Amount", &PetConsumableItem::Amount);
}

void PetSaveData::Describe(Type<PetSaveData>& type) {
    type.Field("FeedRatio", &PetSaveData::FeedRatio);
    type.Field("LastTimeFeedRatioChanged", &PetSaveData::LastTimeFeedRatioChanged);
    type.Field("ItemDatas", &PetSaveData::ItemDatas);
    type.Field("ItemConsumableDatas", &PetSaveData::ItemConsumableDatas);
    type.Field("EquippedItemDataIDs", &PetSaveData::EquippedItemDataIDs);
}

}  // namespace Qelta::Game
