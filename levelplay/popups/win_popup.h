#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/ui/base_popup.h"
#include "shell/claim/payout.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Qelta::Game {

class CoinClaimController;

/// Ends a won level: shows its stars, pays its coins, and leads on by the first way that the player chooses.
/// The coins are paid at that choice, or without one when the popup goes or the app is left.
class WinPopup final : public BasePopup {
public:
    static void Describe(Type<WinPopup>& type);

    /// The gauge's zone under a needle at that angle: 0 at the left end, 4 at the right.
    static int ZoneAt(float degrees);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;
    /// Sets the reward and begins the show. Call it once, right after the opening.
    void Init(int star);
    /// Starts a level that was chosen in the city popup.
    void PlayLevel(int levelID);

    /// What the rewarded ad pays, in place of the base reward, with the needle where it is now.
    int CurrentBonusCoin() const;
    /// This opening's reward has been credited.
    bool IsClaimed() const { return _credited > 0; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool isPaused) override;

    void SwingNeedle();
    void SetNeedle(float degrees);
    Task<> Reveal(int star);
    void ResetStars();
    void FadeInCorners();

    void OnContinuesButtonClick();
    void OnWatchAdButtonClick();
    void OnHomeButtonClick();
    void OnCityButtonClick();
    /// Blocks the other ways, and credits the base reward, which each of them pays at least.
    void ChooseWay();

    /// Brings what this opening has credited up to `amount`.
    void WriteData(int amount);
    Task<> DoClaim();
    Task<> Continue();
    Task<> ClaimBonus(Payout bonus);
    void GoOn();
    /// The popup goes, whether or not a way has been chosen.
    void Settle();

    std::vector<Ref<Image>> _starGroups;
    Ref<Button> _continuesButton;
    Ref<Button> _watchAdButton;
    Ref<Button> _homeButton;
    Ref<Button> _cityButton;
    Ref<CanvasGroup> _coinViewGroup;
    Ref<Text> _coinText;
    Ref<Text> _coinByAdText;
    Ref<Text> _watchAdCoinClaimText;
    Asset<Sprite> _starDefaultSprite;
    std::vector<Ref<Image>> _hightlightMeterRewards;
    Ref<Object> _speedometerNeedle;
    Ref<Object> _content;
    Ref<Object> _meter;
    Ref<CoinClaimController> _watchAdCoinClaimController;
    Ref<Object> _baseRewardRow;
    Ref<Image> _targetImage;
    Ref<Image> _coinItemVFX;
    Ref<Image> _coinImageParent;
    Ref<RectTransform> _randomRect;
    Ref<RectTransform> _randomRect2;
    Ref<Object> _loadingIndicator;

    Vec2 _targetRectOriginalSize{0};
    int _coinReward = 50;
    int _currentBonusIndex = 0;
    Tween _tween;  // the needle's

    // Of one opening.
    bool _isWon = false;  // `Init` has been called, so there is something to pay
    int _credited = 0;
    Payout _payout;  // credited, and not yet on its way to the counter
};

}  // namespace Qelta::Game
