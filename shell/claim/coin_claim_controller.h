/*
 * Binds a reward row to coins and adds the two areas that its coins cross on their way to the
 * counter.
 */
#pragma once

#include "shell/claim/claim_reward_item_base.h"

namespace Qelta::Game {

/// A row of coins.
class CoinClaimController final : public ClaimRewardItemBase {
public:
    static void Describe(Type<CoinClaimController>& type);
    CoinClaimController() : ClaimRewardItemBase(Goods::Coin) {}

private:
    Task<> DoEffect(FlyIn flyIn, Payout payout) override;

    Ref<RectTransform> _randomRect;
    Ref<RectTransform> _randomRect2;
};

}  // namespace Qelta::Game
