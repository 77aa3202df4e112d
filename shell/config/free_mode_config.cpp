/*
 * Declares the tables of the decoration catalogue with the rules they must meet, and searches
 * them. The rules on unique keys are what let `FindRoom` and `FindItem` stop at the first match.
 * The results are pointers into the catalogue's own vectors, so they hold only as long as those
 * aren't changed. `Search` keeps the order of the item table, which is the shop's order.
 */
#include "shell/config/free_mode_config.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/draw/sprite.h"
#include "framework/util/string_extension.h"

namespace Qelta::Game {

void FreeModeConfig::RoomConfig::Describe(Type<RoomConfig>& type) {
    type.Field("id", &RoomConfig::id);
    type.Field("requireLevel", &RoomConfig::requireLevel);
    type.Field("room", &RoomConfig::room).Required();
    type.Field("icon", &RoomConfig::icon);
}

void FreeModeConfig::ItemConfig::Describe(Type<ItemConfig>& type) {
    type.Field("name", &ItemConfig::name);
    type.Field("title", &ItemConfig::title);
    type.Field("id", &ItemConfig::id);
    type.Field("tab", &ItemConfig::tab);
    type.Field("item", &ItemConfig::item).Required();
    type.Field("price", &ItemConfig::price).Positive();
}

void FreeModeConfig::ItemCoinOffer::Describe(Type<ItemCoinOffer>& type) {
    type.Field("type", &ItemCoinOffer::type);
    type.Field("reward", &ItemCoinOffer::reward).Positive();
}

void FreeModeConfig::Describe(Type<FreeModeConfig>& type) {
    type.Field("rooms", &FreeModeConfig::rooms);
    type.Field("items", &FreeModeConfig::items);
    type.Field("coinOffers", &FreeModeConfig::coinOffers);
    type.Field("timeBetweenTwoAds", &FreeModeConfig::timeBetweenTwoAds).Positive();
    // The check returns true for a good table. `insert` reports false for an id that the set
    // already holds, which ends `all_of` with false.
    type.Rule("rooms", "has two rooms of one id", [](const FreeModeConfig& config) {
        std::set<int> ids;
        return std::ranges::all_of(config.rooms,
                                   [&](const RoomConfig& room) { return ids.insert(room.id).second; });
    });
    // The pair is the key: id 5 may stand once in `Furniture` and once in `Deco`, but twice in
    // `Furniture` breaks the rule.
    type.Rule("items", "has two items of one id and tab", [](const FreeModeConfig& config) {
        std::set<std::pair<int, ItemTab>> keys;
        return std::ranges::all_of(
            config.items, [&](const ItemConfig& item) { return keys.insert({item.id, item.tab}).second; });
    });
}

const FreeModeConfig::RoomConfig* FreeModeConfig::FindRoom(int id) const {
    const auto found = std::ranges::find(rooms, id, &RoomConfig::id);
    return found == rooms.end() ? nullptr : &*found;
}

const FreeModeConfig::ItemConfig* FreeModeConfig::FindItem(int id, ItemTab tab) const {
    const auto found =
        std::ranges::find_if(items, [&](const ItemConfig& item) { return item.id == id && item.tab == tab; });
    return found == items.end() ? nullptr : &*found;
}

// No rule forbids two offers of one type; the first in the table wins.
const FreeModeConfig::ItemCoinOffer* FreeModeConfig::FindOffer(ItemCoinOffer::Item type) const {
    const auto found = std::ranges::find(coinOffers, type, &ItemCoinOffer::type);
    return found == coinOffers.end() ? nullptr : &*found;
}

std::vector<const FreeModeConfig::ItemConfig*> FreeModeConfig::Search(ItemTab tab,
                                                                      std::string_view key) const {
    const std::string lowered = ToLower(key);
    // A key of nothing but broken letters finds nothing, rather than everything.
    if (lowered.empty() && !key.empty()) return {};
    // The key and the text are both lowered, so `SOFA` finds `Red Sofa`. A match may lie anywhere
    // in the text, not just at its start.
    const auto holdsKey = [&](std::string_view text) {
        return ToLower(text).find(lowered) != std::string::npos;
    };
    std::vector<const ItemConfig*> found;
    for (const ItemConfig& item : items) {
        if (item.tab != tab) continue;
        // The order saves work: an empty key accepts the item without looking at its texts, and
        // the title is localised only if the name doesn't match. An item without a title is found
        // by its name alone.
        if (lowered.empty() || holdsKey(item.name) || (!item.title.empty() && holdsKey(Localise(item.title))))
            found.push_back(&item);
    }
    return found;
}

}  // namespace Qelta::Game
