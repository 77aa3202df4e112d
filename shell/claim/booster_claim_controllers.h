#pragma once

#include "shell/claim/claim_reward_item_base.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

class BaseItem;

/// A row of boosters. During a level its target takes the look and the place of the booster's button.
class BoosterClaimController : public ClaimRewardItemBase {
public:
    static void Describe(Type<BoosterClaimController>& type);

    /// The target stays hidden until a claim has chosen its place.
    void Init() override;

protected:
    using ClaimRewardItemBase::ClaimRewardItemBase;

private:
    /// Null outside a level.
    virtual BaseItem* FindButton() const = 0;

    void OnCreate() override;
    Task<> DoEffect(FlyIn flyIn, Payout payout) override;
    void ChooseTarget();

    Ref<RectTransform> _randomRect;
    Vec2 _targetImageOrigialPosition{0};  // anchored, since the row moves with its neighbours and the screen
    Asset<Sprite> _targetImageDefaultSprite;
    bool _isClaimDefault = true;  // the icons land on the row's own target
};

class CompassClaimController final : public BoosterClaimController {
public:
    CompassClaimController() : BoosterClaimController(Goods::Compass) {}

private:
    BaseItem* FindButton() const override;
};

class FreezeTimerClaimController final : public BoosterClaimController {
public:
    FreezeTimerClaimController() : BoosterClaimController(Goods::FreezeTimer) {}

private:
    BaseItem* FindButton() const override;
};

class HintClaimController final : public BoosterClaimController {
public:
    HintClaimController() : BoosterClaimController(Goods::Hint) {}

private:
    BaseItem* FindButton() const override;
};

}  // namespace Qelta::Game
