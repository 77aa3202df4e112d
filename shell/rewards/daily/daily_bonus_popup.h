#pragma once

#include <vector>

#include "framework/ui/base_popup.h"
#include "shell/rewards/reactive_value.h"

namespace Engine {
class Button;
class Sprite;
class Text;
}  // namespace Engine

namespace Qelta::Game {

class DailyBonusItem;

/// The calendar of daily rewards: one a local day, in order, and after the last the first again. Closing it
/// the first time opens the feature for good.
class DailyBonusPopup final : public BasePopup {
public:
    static void Describe(Type<DailyBonusPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void OnNewDateChanged(bool isNewDate);
    Task<> CountDown();

    void OnCloseButtonClick();
    void OnClaimButtonClick();
    void OnClaimByAdButtonClick();
    /// Credits today's reward `multiply` times over; does nothing once it is taken.
    void Claim(int multiply);

    Ref<Button> _closeButton;
    Ref<Button> _claimButton;
    Ref<Button> _claimButtonByAd;
    Asset<Sprite> _activeRewardSpriteBG;
    Asset<Sprite> _unactiveRewardSpriteBG;
    Asset<Sprite> _activeRewardSpriteDay7BG;
    Asset<Sprite> _unactiveRewardSpriteDay7BG;
    Ref<Text> _countDownText;
    std::vector<Ref<DailyBonusItem>> _dailyBonusItems;

    /// Today's reward can be claimed.
    ReactiveValue<bool> _isNewDate;
    Job _countdown;
};

}  // namespace Qelta::Game
