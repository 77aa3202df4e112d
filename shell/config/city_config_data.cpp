/*
 * Decides which cities and pieces the book offers, depending on the switch for the limited mode.
 * While it is off, the tables are returned as they are. While it is on, the cities are filtered by
 * id, the pieces are derived from the cities that remain, and both results are cached. `FindCity`
 * searches the same list as `Cities`, so it returns null for a hidden city.
 */
#include "shell/config/city_config_data.h"

#include <algorithm>
#include <array>

#include "engine/draw/sprite.h"
#include "services/config/game_config.h"

namespace Qelta::Game {
namespace {

// Matched against a city's `ID`, not its place in the table.
constexpr std::array CitiesLeftOutWhenLimited = {3, 4};

bool IsLimited() {
    return GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_LIMIT_CITY_MODE);
}

}  // namespace

void CityConfigData::CityRewardConfig::Describe(Type<CityRewardConfig>& type) {
    type.Field("RewardData", &CityRewardConfig::RewardData);
    type.Field("Duration", &CityRewardConfig::Duration).Positive();
}

void CityConfigData::CityConfig::Describe(Type<CityConfig>& type) {
    type.Field("name", &CityConfig::name);
    type.Field("ID", &CityConfig::ID);
    type.Field("Page", &CityConfig::Page);
    type.Field("RequirePiece", &CityConfig::RequirePiece).Required();
    type.Field("RewardConfig", &CityConfig::RewardConfig);
}

void CityConfigData::SpecialItemConfig::Describe(Type<SpecialItemConfig>& type) {
    type.Field("ID", &SpecialItemConfig::ID);
    type.Field("Sprite", &SpecialItemConfig::Sprite);
    type.Field("Stamp", &SpecialItemConfig::Stamp);
    type.Field("BurnContrast", &SpecialItemConfig::BurnContrast);
}

void CityConfigData::Describe(Type<CityConfigData>& type) {
    type.Field("_specialItems", &CityConfigData::_specialItems);
    type.Field("_cities", &CityConfigData::_cities);
}

const std::vector<CityConfigData::CityConfig>& CityConfigData::Cities() const {
    if (!IsLimited()) return _cities;
    // Filled on the first call in limited mode and then kept. The switch is still read on each
    // call, so turning it off brings back the full table. An empty cache counts as not yet filled,
    // so a table that filters down to nothing is filtered again each time.
    if (_cachedFilteredCities.empty()) {
        std::ranges::copy_if(_cities, std::back_inserter(_cachedFilteredCities), [](const CityConfig& city) {
            return std::ranges::count(CitiesLeftOutWhenLimited, city.ID) == 0;
        });
    }
    return _cachedFilteredCities;
}

const std::vector<CityConfigData::SpecialItemConfig>& CityConfigData::SpecialItems() const {
    if (!IsLimited()) return _specialItems;
    if (_cachedFilteredSpecialItems.empty()) {
        // One remaining city is enough to keep a piece: if cities 2 and 3 both require piece 7, it
        // stays because of city 2.
        const auto isNeeded = [this](const SpecialItemConfig& item) {
            return std::ranges::any_of(Cities(), [&](const CityConfig& city) {
                return std::ranges::count(city.RequirePiece, item.ID) > 0;
            });
        };
        std::ranges::copy_if(_specialItems, std::back_inserter(_cachedFilteredSpecialItems), isNeeded);
    }
    return _cachedFilteredSpecialItems;
}

const CityConfigData::CityConfig* CityConfigData::FindCity(int id) const {
    const auto& cities = Cities();
    const auto found = std::ranges::find(cities, id, &CityConfig::ID);
    return found == cities.end() ? nullptr : &*found;
}

}  // namespace Qelta::Game
