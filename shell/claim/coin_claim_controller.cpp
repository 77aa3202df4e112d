/*
 * Sends a row's coins across two areas to the counter's icon, with a sound at the start if one is
 * set; the payout travels along and is revealed when the first coin lands.
 */
#include "shell/claim/coin_claim_controller.h"

#include "framework/audio/sound_so.h"

namespace Qelta::Game {

void CoinClaimController::Describe(Type<CoinClaimController>& type) {
    type.Base<ClaimRewardItemBase>();
    type.Field("_randomRect", &CoinClaimController::_randomRect).Required();
    type.Field("_randomRect2", &CoinClaimController::_randomRect2).Required();
}

Task<> CoinClaimController::DoEffect(FlyIn flyIn, Payout payout) {
    if (_claimSfx) _claimSfx->PlaySFX();
    flyIn.through = {_randomRect, _randomRect2};
    return FlyCoins(std::move(flyIn), _targetRectOriginalSize, std::move(payout));
}

}  // namespace Qelta::Game
