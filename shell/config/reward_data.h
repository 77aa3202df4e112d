#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// One reward of the daily bonus, the online-time track or a city's chest.
struct RewardData {
    static void Describe(Type<RewardData>& type);

    bool operator==(const RewardData&) const = default;

    int CoinAmount = 0;
    int HintAmount = 0;
    int FreezeAmount = 0;
    int CompassAmount = 0;
};

/// One reward of the online-time track.
struct OnlineRewardConfigData : AssetBase {
    static void Describe(Type<OnlineRewardConfigData>& type);

    Game::RewardData RewardData;
    int Duration = 0;  ///< the seconds online, in all, at which it unlocks
};

}  // namespace Qelta::Game
