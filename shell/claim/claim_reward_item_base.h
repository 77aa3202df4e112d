#pragma once

#include "shell/claim/fly_in.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

class IClaimable {
public:
    virtual ~IClaimable() = default;

    /// Credits and saves the amount within this call. The task only shows that, after `delay` seconds of
    /// game time, and may be ended or dropped at any moment.
    virtual Task<> Claim(int amount, float delay) = 0;
};

/// One row of a reward, whose icons fly to the counter of its goods.
class ClaimRewardItemBase : public Component, public IClaimable {
public:
    static void Describe(Type<ClaimRewardItemBase>& type);

    Goods GetGoods() const { return _goods; }
    /// Of the latest claim.
    int Amount() const { return _amount; }
    /// A claim has been made, and so credited, since `Init`.
    bool IsClaimed() const { return _isClaimed; }

    /// Makes the row look as it does before a claim. The row may still be inactive.
    virtual void Init();
    Task<> Claim(int amount, float delay) final;
    /// The same for what has been granted already.
    Task<> Claim(Payout payout, float delay);

protected:
    explicit ClaimRewardItemBase(Goods goods) : _goods(goods) {}

    void OnCreate() override;
    /// `flyIn` lacks only the areas to pass through.
    virtual Task<> DoEffect(FlyIn flyIn, Payout payout) = 0;

    Ref<Object> _content;
    Ref<Image> _item;
    Ref<Image> _targetImage;
    Asset<SoundSO> _claimSfx;
    Vec2 _targetRectOriginalSize{0};  // zero until the row is first active

private:
    Goods _goods;
    int _amount = 0;
    bool _isClaimed = false;
};

}  // namespace Qelta::Game
