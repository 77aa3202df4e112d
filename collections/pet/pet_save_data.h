#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

// The save file carries the names and the order of everything here.

namespace Qelta::Game {

/// A piece of equipment that the player owns.
struct PetItemData {
    static void Describe(Type<PetItemData>& type);

    int ID = 0;
};

/// Portions of one food. An entry stays when its amount reaches 0.
struct PetConsumableItem {
    static void Describe(Type<PetConsumableItem>& type);

    int ID = 0;
    int Amount = 0;
};

/// What `PetManager` saves.
struct PetSaveData {
    static void Describe(Type<PetSaveData>& type);

    static constexpr int MaxFeedRatio = 100;

    int FeedRatio = 50;  ///< 0 to 100
    /// The UTC time of the last change of the feed ratio, as a date text; "" for never.
    std::string LastTimeFeedRatioChanged;
    std::vector<PetItemData> ItemDatas;  ///< in the order of acquisition
    std::vector<PetConsumableItem> ItemConsumableDatas;
    std::vector<int> EquippedItemDataIDs;  ///< at most one a slot, in the order of equipping
};

}  // namespace Qelta::Game
