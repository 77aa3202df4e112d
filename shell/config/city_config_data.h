#pragma once

#include <string>
#include <vector>

#include "shell/config/reward_data.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

/// The tables of the city book. The limited city mode hides two cities, and the pieces that only they need.
class CityConfigData : public AssetBase {
public:
    struct CityRewardConfig {
        static void Describe(Type<CityRewardConfig>& type);

        Game::RewardData RewardData;
        int Duration = 0;  ///< seconds from the city's completion, and from each opening, to the next chest
    };

    struct CityConfig {
        static void Describe(Type<CityConfig>& type);

        std::string name;
        int ID = 0;
        TemplateOf<Object> Page;
        std::vector<int> RequirePiece;  ///< ids of special items
        CityRewardConfig RewardConfig;
    };

    struct SpecialItemConfig {
        static void Describe(Type<SpecialItemConfig>& type);

        int ID = 0;
        Asset<Engine::Sprite> Sprite;
        Asset<Engine::Sprite> Stamp;
        float BurnContrast = 0;
    };

    static void Describe(Type<CityConfigData>& type);

    /// The cities that the book shows, in its order.
    const std::vector<CityConfig>& Cities() const;
    /// The pieces that can be found.
    const std::vector<SpecialItemConfig>& SpecialItems() const;
    /// One of `Cities`, or null.
    const CityConfig* FindCity(int id) const;

private:
    std::vector<SpecialItemConfig> _specialItems;
    std::vector<CityConfig> _cities;
    mutable std::vector<CityConfig> _cachedFilteredCities;
    mutable std::vector<SpecialItemConfig> _cachedFilteredSpecialItems;
};

}  // namespace Qelta::Game
