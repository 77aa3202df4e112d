/*
 * Holds the part of a claim that all rows share: it notes the amount, waits, and hands the payout
 * to the derived row's `DoEffect`. `Init` takes back what a claim changed, so a row can be used
 * again.
 */
#include "shell/claim/claim_reward_item_base.h"

#include "engine/ui/image.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Game {

void ClaimRewardItemBase::Describe(Type<ClaimRewardItemBase>& type) {
    type.Field("_content", &ClaimRewardItemBase::_content).Required();
    type.Field("_item", &ClaimRewardItemBase::_item).Required();
    type.Field("_targetImage", &ClaimRewardItemBase::_targetImage).Required();
    type.Field("_claimSfx", &ClaimRewardItemBase::_claimSfx);
}

void ClaimRewardItemBase::OnCreate() {
    _targetRectOriginalSize = _targetImage->Self().GetRect().SizeDelta();
}

void ClaimRewardItemBase::Init() {
    _isClaimed = false;
    _content->SetActive(true);
    // Zero means that `OnCreate` hasn't run yet; applying it would collapse the target.
    if (_targetRectOriginalSize != Vec2(0))
        _targetImage->Self().GetRect().SetSizeDelta(_targetRectOriginalSize);
}

Task<> ClaimRewardItemBase::Claim(int amount, float delay) {
    // Not a coroutine itself, so the grant happens within the call. Dropping the returned task
    // loses only the show.
    return Claim(Payout::Grant({{_goods, amount}}), delay);
}

Task<> ClaimRewardItemBase::Claim(Payout payout, float delay) {
    // Read before the payout is moved away, as `DoEffect` may ask for `Amount()`.
    _amount = payout.AmountOf(_goods);
    _isClaimed = true;
    if (delay > 0) co_await Delay(delay);
    co_await DoEffect({.icon = _item,
                       .parent = Self(),
                       .start = _item,
                       .through = {},
                       .target = _targetImage,
                       .onAllLaunched = [this] { _content->SetActive(false); }},
                      std::move(payout));
}

}  // namespace Qelta::Game
