/*
 * Binds the amounts of a reward and the entries of the online-time track to their names, and sets
 * the limits on their values.
 */
#include "shell/config/reward_data.h"

#include <algorithm>

namespace Qelta::Game {

void RewardData::Describe(Type<RewardData>& type) {
    type.Field("CoinAmount", &RewardData::CoinAmount);
    type.Field("HintAmount", &RewardData::HintAmount);
    type.Field("FreezeAmount", &RewardData::FreezeAmount);
    type.Field("CompassAmount", &RewardData::CompassAmount);
    type.Rule("", "a reward takes nothing away", [](const RewardData& reward) {
        // The smallest of the four amounts stands for them all: 50, 0, -1, 0 gives -1 and breaks
        // the rule, while a reward of four zeros passes.
        return std::min({reward.CoinAmount, reward.HintAmount, reward.FreezeAmount, reward.CompassAmount}) >=
               0;
    });
}

void OnlineRewardConfigData::Describe(Type<OnlineRewardConfigData>& type) {
    type.Field("RewardData", &OnlineRewardConfigData::RewardData);
    type.Field("Duration", &OnlineRewardConfigData::Duration).Positive();
}

}  // namespace Qelta::Game
