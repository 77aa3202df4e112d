#pragma once

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// One more chance for a level that is about to be lost: time or wrong moves, for an ad, for coins or for a
/// remove-timer item. Closing it without a revive loses the level.
class RevivePopup final : public BasePopup {
public:
    static constexpr int REVIVE_BY_COIN = 300;

    static void Describe(Type<RevivePopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnCreate() override;

    void OnBuyReviveClicked();
    void OnReviveByCoin();
    void OnRemoveTimerButtonClick();
    void OnClickCloseButton();
    /// Gives back what the popup's kind offers, and lets the level go on.
    void Revive();
    void ShowPrice();

    int reviveType = 0;  // 0: more time; otherwise the wrong moves are forgiven
    Ref<Button> btnRevive;
    Ref<Button> btnWatchAdButton;
    Ref<Button> btnClose;
    Ref<Button> btnUseCoinButton;
    Ref<Button> btnRemoveTimer;
    Ref<Text> removeTimerAmountText;
    Ref<Text> txtTimeAdd;
    /// A popup without a twin leaves the medium rectangle its room by itself.
    Ref<RectTransform> _frame;
};

}  // namespace Qelta::Game
