#pragma once

#include <vector>

#include "framework/ui/base_popup.h"
#include "shell/claim/payout.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

class ClaimRewardItemBase;
class CoinClaimController;
class CoinView;
class CompassClaimController;
class FreezeTimerClaimController;
class HintClaimController;
struct RewardData;

struct ClaimRewardPopupParam : BaseViewParam {
    ClaimRewardPopupParam(int hint, int coin, int compass, int freezeTimer);
    ClaimRewardPopupParam(const RewardData& reward, int multiply);

    int Hint;
    int Coin;
    int Compass;
    int FreezeTimer;
};

/// Pays out a bundle of coins and boosters. Opening it credits and saves the bundle, so the caller takes the
/// price, or marks the reward as claimed, just before. The popup then plays the flights and closes by itself.
class ClaimRewardPopup final : public BasePopup {
public:
    static void Describe(Type<ClaimRewardPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void HideOtherCoinViews();
    Task<> Collect(Payout payout);

    Ref<Button> _closeButton;  // nothing listens to it: the popup can't be closed by hand
    Ref<HintClaimController> hint;
    Ref<FreezeTimerClaimController> freeze;
    Ref<CompassClaimController> compass;
    Ref<CoinClaimController> coin;
    Ref<Text> hintText;
    Ref<Text> freezeText;
    Ref<Text> compassText;
    Ref<Text> coinText;
    std::vector<Ref<ClaimRewardItemBase>> rewards;
    Ref<CoinView> _coinView;
    Ref<Image> _package;
    std::vector<Ref<Object>> _hidenObjects;
    Vec2 _packageRectOriginalSize{0};
};

}  // namespace Qelta::Game
