#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/localisation.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

/// The catalogue of the decoration mode: its rooms, the shop's items and the coins paid for an ad.
class FreeModeConfig : public AssetBase {
public:
    /// An item's shop category. Saves carry the numbers.
    enum class ItemTab { None = 0, Furniture = 1, Deco = 2, Appliances = 3, Coins = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(ItemTab, None, Furniture, Deco, Appliances, Coins)

    struct RoomConfig {
        static void Describe(Type<RoomConfig>& type);

        int id = 0;            ///< saves and snapshot files carry it, so it never changes
        int requireLevel = 0;  ///< the level whose record unlocks the room
        Asset<Sprite> room;    ///< the backdrop of the room
        Asset<Sprite> icon;    ///< the room's picture until it has a snapshot
    };

    /// An item is known by its id and tab together: the same id may stand in two tabs.
    struct ItemConfig {
        static void Describe(Type<ItemConfig>& type);

        std::string name;  ///< what the search matches
        TextKey title;     ///< the name in the player's language, which the search matches as well
        int id = 0;
        ItemTab tab = ItemTab::None;
        Asset<Sprite> item;
        int price = 0;  ///< in coins
    };

    struct ItemCoinOffer {
        enum class Item { Ads = 0 };
        BOOST_DESCRIBE_NESTED_ENUM(Item, Ads)

        static void Describe(Type<ItemCoinOffer>& type);

        Item type = Item::Ads;
        int reward = 0;  ///< coins
    };

    static void Describe(Type<FreeModeConfig>& type);

    /// In the order of the room selection.
    std::vector<RoomConfig> rooms;
    /// All categories mixed, in the shop's order.
    std::vector<ItemConfig> items;
    std::vector<ItemCoinOffer> coinOffers;
    float timeBetweenTwoAds = 6;  ///< hours between two rewards for an ad

    /// Null if there is none.
    const RoomConfig* FindRoom(int id) const;
    const ItemConfig* FindItem(int id, ItemTab tab) const;
    const ItemCoinOffer* FindOffer(ItemCoinOffer::Item type) const;
    /// The items of one category whose name, or title in the current language, holds the key in any case and
    /// any alphabet; all of them for an empty key.
    std::vector<const ItemConfig*> Search(ItemTab tab, std::string_view key) const;
};

}  // namespace Qelta::Game
