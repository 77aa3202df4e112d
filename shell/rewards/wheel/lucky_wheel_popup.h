#pragma once

#include <utility>
#include <vector>

#include "framework/ui/base_popup.h"
#include "shell/claim/payout.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

class LuckyWheelSpin;

/// The prizes, in the order of the wheel's sectors.
BOOST_DEFINE_ENUM_CLASS(LuckyWheelItemType, Hambuger, BonusTime, Skewer, Fish, RemoveTimer, Watermelon, Hint,
                        Carrot)

/// A wheel of eight prizes: a free spin each UTC day, and more for rewarded ads. The prize is drawn and
/// credited when the wheel starts; the turn and the flight only show it.
class LuckyWheelPopup final : public BasePopup {
public:
    static constexpr int TOTAL_ITEMS = 8;

    static void Describe(Type<LuckyWheelPopup>& type);

    /// A draw from 0 to 1000 on the odds of this popup.
    LuckyWheelItemType PrizeAt(float draw) const;

    void OnOpen(const ViewParam& param) override;
    /// Closed during a spin, as a menu closes every popup, it settles the spin: the prize has been credited
    /// already.
    void OnClose() override;

private:
    void OnCreate() override;
    void UpdateUI();
    static int AdsNeeded();

    void OnCloseButtonClick();
    void OnWatchAdButtonClick();
    void OnSpinButtonClick();
    /// The prize's credit, made at once, and its picture.
    void Credit(LuckyWheelItemType prize);
    void OnSpinComplete();
    Task<> CollectItem(LuckyWheelItemType prize);

    Ref<Button> _spinButton;
    Ref<Button> _closeButton;
    Ref<Button> _btnWatchAd;
    Ref<Text> _watchAdLabel;
    Ref<LuckyWheelSpin> _luckyWheelSpin;
    Ref<CanvasGroup> _headerBaGroup;
    Ref<Image> _bonusItemTarget;
    Ref<Image> _removeTimerItemTarget;
    Ref<Image> _hintItemTarget;
    Ref<CanvasGroup> _luckyBox;
    Ref<Image> _itemImage;
    Asset<SoundSO> _spinSoundSO;
    bool _isMRec = false;

    bool _isFreeSpin = false;
    std::vector<std::pair<LuckyWheelItemType, float>> _itemPercents;
    LuckyWheelItemType _resultType = LuckyWheelItemType::Carrot;
    Payout _prize;  // held back from the counters until the prize lands
};

}  // namespace Qelta::Game
