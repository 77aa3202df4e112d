/*
 * Plays the claim of a booster row: it picks the spot where the icons land, flies them there and
 * makes the target swell as they set off. `ChooseTarget` must come first in each claim, since it
 * sets `_isClaimDefault` and the original size, on which the later steps depend. The derived
 * controllers differ only in their goods and in the button they look for.
 */
#include "shell/claim/booster_claim_controllers.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "levelplay/boosters/compass_item.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "levelplay/boosters/hint_item.h"

namespace Qelta::Game {
namespace {

constexpr int MaxIcons = 4;
constexpr float SizeOnOwnTarget = 140;
constexpr float SizeOnButton = 190;
constexpr float OwnTargetGrowth = 40;
constexpr float BumpSeconds = 0.25f;

}  // namespace

void BoosterClaimController::Describe(Type<BoosterClaimController>& type) {
    type.Base<ClaimRewardItemBase>();
    type.Field("_randomRect", &BoosterClaimController::_randomRect).Required();
}

void BoosterClaimController::OnCreate() {
    ClaimRewardItemBase::OnCreate();
    // Taken once, before a claim can lend the image a button's sprite and place. `ChooseTarget`
    // goes back to these when there is no button.
    _targetImageOrigialPosition = _targetImage->Self().GetRect().AnchoredPosition();
    _targetImageDefaultSprite = _targetImage->GetSprite();
}

void BoosterClaimController::Init() {
    ClaimRewardItemBase::Init();
    _targetImage->Self().SetActive(false);
}

void BoosterClaimController::ChooseTarget() {
    Object& target = _targetImage->Self();
    BaseItem* button = FindButton();
    _isClaimDefault = !button;
    if (button) {
        _targetImage->SetSprite(button->Icon().GetSprite());
        target.SetPosition(button->Self().Position());
    } else {
        _targetImage->SetSprite(_targetImageDefaultSprite);
        target.GetRect().SetAnchoredPosition(_targetImageOrigialPosition);
    }
    // The sprite may just have changed, so the size is measured anew. It replaces the one the base
    // noted, and the next `Init` restores this one.
    _targetImage->SetNativeSize();
    _targetRectOriginalSize = target.GetRect().SizeDelta();
}

Task<> BoosterClaimController::DoEffect(FlyIn flyIn, Payout payout) {
    ChooseTarget();
    _targetImage->Self().SetActive(true);
    _targetImage->SetAlpha(1);

    const auto resizeTarget = [this](Vec2 size, Ease ease) {
        return Tweens::Resize(_targetImage->Self().GetRect(), size, BumpSeconds).SetEase(ease);
    };
    // Holds `resizeTarget` by reference. Both live in this coroutine's frame, which lasts until
    // `FlyIcons` has ended.
    const auto bump = [&](const Sequence& flight, float /*seconds*/) {
        // A target of 100 by 100 grows to 140 by 140 in the row, but becomes 190 by 190 over a
        // button, whatever its size was.
        flight.Append(_isClaimDefault ? resizeTarget(_targetRectOriginalSize + OwnTargetGrowth, Ease::InBack)
                                      : resizeTarget(Vec2(SizeOnButton), Ease::Linear));
    };
    flyIn.through = {_randomRect};
    co_await FlyIcons(std::move(flyIn),
                      {.count = Random().Int(1, std::min(Amount(), MaxIcons + 1)),
                       .landingSize = _isClaimDefault ? SizeOnOwnTarget : SizeOnButton,
                       .hidesOnLanding = true,
                       .onFirstLaunched = bump},
                      std::move(payout));
    // The row's own target isn't shrunk here; the next `Init` or `ChooseTarget` resets its size.
    if (!_isClaimDefault) co_await resizeTarget(_targetRectOriginalSize, Ease::Linear);
}

BaseItem* CompassClaimController::FindButton() const {
    return FindInWorld<CompassItem>();
}

BaseItem* FreezeTimerClaimController::FindButton() const {
    return FindInWorld<FreezeTimerItem>();
}

BaseItem* HintClaimController::FindButton() const {
    return FindInWorld<HintItem>();
}

}  // namespace Qelta::Game
