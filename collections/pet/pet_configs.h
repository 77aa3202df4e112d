#pragma once

#include <vector>

#include "collections/pet/pet_types.h"
#include "framework/prelude.h"
#include "shell/config/level_data_config.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

/// How fast the pet gets hungry, and when it counts as hungry.
struct PetDataConfig : AssetBase {
    static void Describe(Type<PetDataConfig>& type);

    int SecondPerFeedRatio = 60;  ///< seconds of real time for each point of feed ratio lost
    int NormalStatusMinFeedRatio = 50;
    int HungryStatusMinFeedRatio = 10;  ///< below it the pet is very hungry
};

/// One extra sprite of a piece of equipment, such as a strap behind the pet.
struct PetSubEquipment {
    static void Describe(Type<PetSubEquipment>& type);

    Asset<Sprite> Sprite;
    EPetItemSortingOrder SortingOrder = EPetItemSortingOrder::Behind;
    Vec3 LocalPosition{0};
    Vec3 LocalEulerAngles{0};
};

/// One pet item of the catalogue: a food or a piece of equipment. Its `Kind` says which, and which of the
/// fields below count.
struct PetItemDataConfig : AssetBase {
    static void Describe(Type<PetItemDataConfig>& type);

    EPetItemType ItemType() const {
        return Kind == EPetItemKind::Consumable ? EPetItemType::Consumable : EPetItemType::Equipment;
    }
    bool IsEquipment() const { return ItemType() == EPetItemType::Equipment; }

    EPetItemKind Kind = EPetItemKind::Consumable;
    int ID = 0;  ///< unique over food and equipment alike
    Asset<Sprite> Icon;

    /// Coins: for a portion of food when none is owned, or for purchasable equipment.
    int Price = 0;
    /// Food: the feed ratio that one portion gives.
    int Effective = 0;

    // Equipment.
    EPetItemSlotType PetItemSlotType = EPetItemSlotType::Hat;
    Asset<Sprite> EquipmentSprite;
    Vec3 EquipmentLocalPosition{0};
    Vec3 EquipmentLocalEulerAngles{0};
    std::vector<PetSubEquipment> SubEquipments;
    /// Unlockable equipment: the level whose win gives it.
    Asset<LevelDataConfig> Level;
    /// Event equipment: its season.
    EGameEvent GameEvent = EGameEvent::None;
};

}  // namespace Qelta::Game
