/*
 * Fills the cell of one day: the amounts once at creation, then the background, the claimed mark
 * and the pulse whenever the popup sets it up. It keeps no claim state of its own; the popup
 * passes that in, and claiming here changes only the look.
 */
#include "shell/rewards/daily/daily_bonus_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/rewards/pulse.h"

namespace Qelta::Game {

void DailyBonusItem::Describe(Type<DailyBonusItem>& type) {
    type.Field("_rewardData", &DailyBonusItem::_rewardData);
    type.Field("_coinText", &DailyBonusItem::_coinText);
    type.Field("_hintText", &DailyBonusItem::_hintText);
    type.Field("_freezeText", &DailyBonusItem::_freezeText);
    type.Field("_compassText", &DailyBonusItem::_compassText);
    type.Field("_bg", &DailyBonusItem::_bg).Required();
    type.Field("_claimedObject", &DailyBonusItem::_claimedObject).Required();
    type.Field("_scaleAnimations", &DailyBonusItem::_scaleAnimations);
}

void DailyBonusItem::OnCreate() {
    const std::pair<const Ref<Text>&, int> amounts[] = {{_coinText, _rewardData.CoinAmount},
                                                        {_hintText, _rewardData.HintAmount},
                                                        {_freezeText, _rewardData.FreezeAmount},
                                                        {_compassText, _rewardData.CompassAmount}};
    // The four texts aren't required fields, so a day can leave out the labels it has no use for,
    // and those are skipped.
    for (const auto& [text, amount] : amounts) {
        if (text) text->SetText("x" + std::to_string(amount));
    }
}

void DailyBonusItem::Init(bool canClaim, bool isClaimed, const Asset<Sprite>& background) {
    _bg->SetSprite(background);
    _claimedObject->SetActive(isClaimed);
    // A day that is already claimed stays still, even if it is passed as claimable.
    SetPulse(_scaleAnimations, canClaim && !isClaimed);
}

void DailyBonusItem::Claim() {
    _claimedObject->SetActive(true);
    SetPulse(_scaleAnimations, false);
}

}  // namespace Qelta::Game
