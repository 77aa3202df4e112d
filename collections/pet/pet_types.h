#pragma once

#include "framework/prelude.h"

// Saved records and the pet's animator carry these numbers.

namespace Qelta::Game {

BOOST_DEFINE_ENUM_CLASS(EPetStatusType, Normal, Hungry, VeryHungry)
BOOST_DEFINE_ENUM_CLASS(EPetItemType, Consumable, Equipment)
BOOST_DEFINE_ENUM_CLASS(EPetItemSlotType, Hat, Glasses, Neck, Bag, Hand)

/// The drawing order of an equipment's sprites on the pet.
enum class EPetItemSortingOrder { Behind = -1, Bag = 1, Neck = 2, Glasses = 3, Hat = 4, Hand = 5 };
BOOST_DESCRIBE_ENUM(EPetItemSortingOrder, Behind, Bag, Neck, Glasses, Hat, Hand)

/// Where the main sprite of a slot's equipment is drawn.
constexpr EPetItemSortingOrder SortingOrderOf(EPetItemSlotType slot) {
    switch (slot) {
        case EPetItemSlotType::Hat: return EPetItemSortingOrder::Hat;
        case EPetItemSlotType::Glasses: return EPetItemSortingOrder::Glasses;
        case EPetItemSlotType::Neck: return EPetItemSortingOrder::Neck;
        case EPetItemSlotType::Bag: return EPetItemSortingOrder::Bag;
        case EPetItemSlotType::Hand: return EPetItemSortingOrder::Hand;
    }
    return EPetItemSortingOrder::Hat;
}

/// What kind of pet item a catalogue entry is, and so how the player comes by it.
BOOST_DEFINE_ENUM_CLASS(EPetItemKind,
                        Consumable,  ///< food: owned portions, or paid for at the moment of feeding
                        Equipment,   ///< only as a default item of a new game
                        Equipment_Purchasable,  ///< bought with coins
                        Equipment_Unlockable,   ///< given when its level is won
                        Equipment_Event)        ///< tied to a season; nothing grants it

}  // namespace Qelta::Game
