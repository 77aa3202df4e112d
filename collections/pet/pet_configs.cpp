/*
 * Binds the pet's configuration fields to their names and states the rules that their values must
 * meet. Only what holds for each kind of item is marked required; what depends on the kind is left
 * to a rule or left open.
 */
#include "collections/pet/pet_configs.h"

#include "engine/draw/sprite.h"

namespace Qelta::Game {

void PetDataConfig::Describe(Type<PetDataConfig>& type) {
    type.Field("SecondPerFeedRatio", &PetDataConfig::SecondPerFeedRatio);
    type.Field("NormalStatusMinFeedRatio", &PetDataConfig::NormalStatusMinFeedRatio);
    type.Field("HungryStatusMinFeedRatio", &PetDataConfig::HungryStatusMinFeedRatio);
    // The value is a length of time for one point, so zero or less would make no sense. At the
    // default of 60, a fall from 100 to 50 takes 50 x 60 = 3000 seconds.
    type.Rule("SecondPerFeedRatio", "must be at least 1",
              [](const PetDataConfig& config) { return config.SecondPerFeedRatio >= 1; });
}

void PetSubEquipment::Describe(Type<PetSubEquipment>& type) {
    type.Field("Sprite", &PetSubEquipment::Sprite).Required();
    type.Field("SortingOrder", &PetSubEquipment::SortingOrder);
    type.Field("LocalPosition", &PetSubEquipment::LocalPosition);
    type.Field("LocalEulerAngles", &PetSubEquipment::LocalEulerAngles);
}

void PetItemDataConfig::Describe(Type<PetItemDataConfig>& type) {
    type.Field("Kind", &PetItemDataConfig::Kind);
    type.Field("ID", &PetItemDataConfig::ID);
    type.Field("Icon", &PetItemDataConfig::Icon).Required();
    type.Field("Price", &PetItemDataConfig::Price);
    type.Field("Effective", &PetItemDataConfig::Effective);
    type.Field("PetItemSlotType", &PetItemDataConfig::PetItemSlotType);
    type.Field("EquipmentSprite", &PetItemDataConfig::EquipmentSprite);
    type.Field("EquipmentLocalPosition", &PetItemDataConfig::EquipmentLocalPosition);
    type.Field("EquipmentLocalEulerAngles", &PetItemDataConfig::EquipmentLocalEulerAngles);
    type.Field("SubEquipments", &PetItemDataConfig::SubEquipments);
    type.Field("Level", &PetItemDataConfig::Level);
    type.Field("GameEvent", &PetItemDataConfig::GameEvent);
    // Reads as "if it is equipment, it has a sprite". Food passes without one, while a hat of any
    // equipment kind fails.
    type.Rule("EquipmentSprite", "equipment needs a sprite to wear", [](const PetItemDataConfig& config) {
        return !config.IsEquipment() || config.EquipmentSprite;
    });
    // Zero passes, which suits items that are won and not bought.
    type.Rule("Price", "can't be negative",
              [](const PetItemDataConfig& config) { return config.Price >= 0; });
}

}  // namespace Qelta::Game
