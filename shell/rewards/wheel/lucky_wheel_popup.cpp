/*
 * Runs a prize wheel that is turned with a daily free spin or by watching ads. A tap on the spin
 * button draws the prize, records the spin and credits the prize, and only then turns the wheel to
 * the sector already chosen, so the motion decides nothing. When the wheel stops, CollectItem
 * animates the prize and unlocks the buttons. The spin count, ad count and last spin's date are in
 * UserData, while the popup keeps the free spin flag, the result and the payout still to be
 * revealed.
 */
#include "shell/rewards/wheel/lucky_wheel_popup.h"

#include "collections/pet/pet_manager.h"
#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/save/save_manager.h"
#include "framework/util/game/curved_move_extensions.h"
#include "framework/util/time/time_utils.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "shell/ads/popup_ads.h"
#include "shell/player/user_data.h"
#include "shell/rewards/wheel/lucky_wheel_spin.h"

namespace Qelta::Game {
namespace {

using Logistic::FirebaseManager;
using Prize = LuckyWheelItemType;

// With eight prizes, a sector is 45 degrees.
constexpr float SectorDegrees = 360.f / LuckyWheelPopup::TOTAL_ITEMS;
constexpr float DrawEnd = 1000;
// One percent covers 10 units of the draw, so percentages that add up to 100 fill the range from 0
// to 1000.
constexpr float PercentToDraw = 10;
constexpr int PetFoodCount = 5;
constexpr auto AdPlacement = "in_lucky_wheel";

constexpr float HeaderDelay = 0.25f;
constexpr float HeaderFadeSeconds = 0.45f;
constexpr float FlightBend = -100;
constexpr float FlightSeconds = 0.5f;
constexpr float TargetBackSeconds = 0.3f;
constexpr float BoxFadeSeconds = 0.5f;

/// The pet food of a prize, by the item's id; 0 for a booster.
int FoodOf(Prize prize) {
    // The 0 also serves as the test for a booster in Credit and CollectItem, so no food here can
    // have the ID 0.
    switch (prize) {
        case Prize::Hambuger: return 3;
        case Prize::Skewer: return 29;
        case Prize::Fish: return 28;
        case Prize::Watermelon: return 1;
        case Prize::Carrot: return 13;
        default: return 0;
    }
}

Goods GoodsOf(Prize prize) {
    switch (prize) {
        case Prize::BonusTime: return Goods::BonusTime;
        case Prize::RemoveTimer: return Goods::RemoveTimer;
        // Foods would end up here as well, so callers rule them out with FoodOf first.
        default: return Goods::Hint;
    }
}

float Rate(const char* key) {
    return GameConfig::I().GetFloatValue(key);
}

int Setting(const char* key) {
    return GameConfig::I().GetIntValue(key);
}

}  // namespace

void LuckyWheelPopup::Describe(Type<LuckyWheelPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_spinButton", &LuckyWheelPopup::_spinButton).Required();
    type.Field("_closeButton", &LuckyWheelPopup::_closeButton).Required();
    type.Field("_btnWatchAd", &LuckyWheelPopup::_btnWatchAd).Required();
    type.Field("_watchAdLabel", &LuckyWheelPopup::_watchAdLabel).Required();
    type.Field("_luckyWheelSpin", &LuckyWheelPopup::_luckyWheelSpin).Required();
    type.Field("_headerBaGroup", &LuckyWheelPopup::_headerBaGroup).Required();
    type.Field("_bonusItemTarget", &LuckyWheelPopup::_bonusItemTarget).Required();
    type.Field("_removeTimerItemTarget", &LuckyWheelPopup::_removeTimerItemTarget).Required();
    type.Field("_hintItemTarget", &LuckyWheelPopup::_hintItemTarget).Required();
    type.Field("_luckyBox", &LuckyWheelPopup::_luckyBox).Required();
    type.Field("_itemImage", &LuckyWheelPopup::_itemImage).Required();
    // Optional, unlike the fields above, and so tested before it is played.
    type.Field("_spinSoundSO", &LuckyWheelPopup::_spinSoundSO);
    type.Field("_isMRec", &LuckyWheelPopup::_isMRec);
    // CollectItem uses the prize's number as the index of a child, so with fewer children it would
    // reach past the last one.
    type.Rule("_luckyWheelSpin", "needs a picture below it for each of the eight prizes",
              [](const LuckyWheelPopup& popup) {
                  return popup._luckyWheelSpin && popup._luckyWheelSpin->Self().ChildCount() >= TOTAL_ITEMS;
              });
}

void LuckyWheelPopup::OnCreate() {
    _itemPercents = {{Prize::Hint, Rate(GameConfigKey::LUCKY_WHEEL_HINT_RATE)},
                     {Prize::RemoveTimer, Rate(GameConfigKey::LUCKY_WHEEL_REMOVE_TIME_RATE)},
                     {Prize::BonusTime, Rate(GameConfigKey::LUCKY_WHEEL_BONUS_TIME_RATE)}};
    // The foods divide equally what the boosters leave: with rates of 20, 15 and 15, the remaining
    // 50 gives each food 10. The three rates should therefore total no more than 100. They are
    // read once, when the popup is created.
    float share = 100;
    for (const auto& [prize, percent] : _itemPercents) share -= percent;
    share /= PetFoodCount;
    for (Prize food : {Prize::Hambuger, Prize::Skewer, Prize::Fish, Prize::Watermelon, Prize::Carrot})
        _itemPercents.emplace_back(food, share);

    _closeButton->OnClick.Add(*this, &LuckyWheelPopup::OnCloseButtonClick);
    _spinButton->OnClick.Add(*this, &LuckyWheelPopup::OnSpinButtonClick);
    _btnWatchAd->OnClick.Add(*this, &LuckyWheelPopup::OnWatchAdButtonClick);
    _luckyWheelSpin->OnLuckyWheelSpinComplete.Add(*this, &LuckyWheelPopup::OnSpinComplete);
}

// Lays the percentages end to end and returns the prize whose stretch holds the draw. If Hint has
// 20 and RemoveTimer 15, they cover 0 to 200 and 200 to 350, so 250 gives RemoveTimer. A draw
// right on a border goes to the earlier one.
LuckyWheelItemType LuckyWheelPopup::PrizeAt(float draw) const {
    float from = 0;
    for (const auto& [prize, percent] : _itemPercents) {
        const float to = from + percent * PercentToDraw;
        if (from <= draw && draw <= to) return prize;
        from = to;
    }
    // Rounding can leave the sum of the floats just under 1000. Carrot is the last entry, so a
    // draw beyond the sum merely extends its stretch.
    return Prize::Carrot;
}

void LuckyWheelPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // Cleared on each opening, since the fade starts only after its delay and the header would
    // show at its old alpha until then.
    _headerBaGroup->SetAlpha(0);
    Tweens::Fade(*_headerBaGroup, 1, HeaderFadeSeconds).SetDelay(HeaderDelay);
    UpdateUI();
    FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::OPEN_LUCKY_WHEEL);
}

void LuckyWheelPopup::OnClose() {
    BasePopup::OnClose();
    _luckyWheelSpin->Stop();
    _luckyBox->Self().SetActive(false);
    // If the popup closes before the animation gets there, a booster already granted is revealed
    // here. CollectItem may also have revealed it before, so Reveal has to cope with repeated
    // calls.
    _prize.Reveal();
    // The spin locked both buttons, and the code that unlocks them at the end of the animation may
    // not have run.
    _closeButton->SetInteractable(true);
    _spinButton->SetInteractable(true);
}

int LuckyWheelPopup::AdsNeeded() {
    // The count includes the free spin. With a setting of 1, the first spin after the free one
    // needs the ads of condition 1, and later ones those of condition 2.
    const bool isPastFree =
        UserData::I().LuckyWheelSpinCount() > Setting(GameConfigKey::LUCKY_WHEEL_SPIN_FREE);
    return Setting(isPastFree ? GameConfigKey::LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_2
                              : GameConfigKey::LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_1);
}

// Grants the free spin but never takes it away; that is left to the spin itself, which also stamps
// the date. A popup left open past midnight UTC gets the new free spin at its next refresh.
void LuckyWheelPopup::UpdateUI() {
    const UserData& user = UserData::I();
    // The wheel's day is the UTC day, wherever the player is.
    if (user.LastTimeSpinLuckyWheel().Date() < TimeUtils::GetCurrentTime().Date()) _isFreeSpin = true;
    const int needed = AdsNeeded();
    // Exactly one of the two buttons is shown.
    const bool canSpin = _isFreeSpin || user.LuckyWheelWatchAdCount() >= needed;
    _spinButton->Self().SetActive(canSpin);
    _btnWatchAd->Self().SetActive(!canSpin);
    _watchAdLabel->SetText(Localise("STRING_WATCH_AD_LUCKY_WHEEL", user.LuckyWheelWatchAdCount(), needed));
}

void LuckyWheelPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

void LuckyWheelPopup::OnWatchAdButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    WatchRewardedAd(*this, AdPlacement, _isMRec, [this] {
        UserData& user = UserData::I();
        user.SetLuckyWheelWatchAdCount(user.LuckyWheelWatchAdCount() + 1);
        // Swaps the ad button for the spin button once enough ads are counted.
        UpdateUI();
    });
}

void LuckyWheelPopup::OnSpinButtonClick() {
    if (_spinSoundSO) _spinSoundSO->PlaySFX();
    _resultType = PrizeAt(Random().Range(0, DrawEnd));
    // Locked until CollectItem ends: a second spin would overwrite the result and the payout that
    // the animation still needs.
    _closeButton->SetInteractable(false);
    _spinButton->SetInteractable(false);

    UserData& user = UserData::I();
    // Kept for the event below, since the flag is cleared before it is logged.
    const bool wasFree = _isFreeSpin;
    if (wasFree) {
        _isFreeSpin = false;
        // A free spin begins a new count, which the increment below makes 1.
        user.SetLuckyWheelSpinCount(0);
    }
    // Any spin uses up the ads counted so far, even a free one.
    user.SetLuckyWheelWatchAdCount(0);
    user.SetLastTimeSpinLuckyWheel(TimeUtils::GetCurrentTime());
    user.SetLuckyWheelSpinCount(user.LuckyWheelSpinCount() + 1);
    FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::SPIN_LUCKY_WHEEL,
                                  {{"is_free_spin", wasFree}, {"spin_count", user.LuckyWheelSpinCount()}});
    // Comes after the record's changes above, so that the save made in here includes them.
    Credit(_resultType);
    // The half aims at the middle of a sector: prize 2 turns to 2.5 times -45, or -112.5 degrees.
    // The prizes' numbers must therefore follow the order of the sectors.
    _luckyWheelSpin->StartSpin((static_cast<float>(_resultType) + 0.5f) * -SectorDegrees);
}

void LuckyWheelPopup::Credit(LuckyWheelItemType prize) {
    // The spin and its prize are saved together, so that a quit in the middle of the turn loses neither.
    if (const int food = FoodOf(prize)) {
        PetManager::I().AddConsumableItemData(food, 1);
        SaveManager::I().Save();
    } else {
        // Credited now but held back, for CollectItem to reveal when the picture reaches its
        // target.
        _prize = Payout::Grant({{GoodsOf(prize), 1}});
    }
}

void LuckyWheelPopup::OnSpinComplete() {
    Run(CollectItem(_resultType));
}

// Lifts the prize's picture off the wheel. A booster flies to its own icon, which swells to the
// picture's size and shrinks back; a food flies to its parent's origin with the box's background
// shown. Both end with the box fading out.
Task<> LuckyWheelPopup::CollectItem(LuckyWheelItemType prize) {
    Object& box = _luckyBox->Self();
    Image* boxImage = box.Find<Image>();
    _luckyBox->SetAlpha(1);
    box.SetActive(true);
    if (boxImage) boxImage->SetEnabled(false);

    Object& item = _itemImage->Self();
    Object& sector = _luckyWheelSpin->Self().Child(static_cast<int>(prize));
    if (const Image* picture = sector.Find<Image>()) _itemImage->SetSprite(picture->GetSprite());
    // Needs the new sprite first, as the size comes from it; a booster's icon is later resized to
    // match.
    _itemImage->SetNativeSize();
    item.SetPosition(sector.Position());
    // Takes on the tilt of the stopped sector too, so the picture starts exactly over the one on
    // the wheel.
    item.SetEulerAngles(sector.EulerAngles());
    item.SetActive(true);

    if (FoodOf(prize) == 0) {
        Image& target = prize == Prize::Hint        ? *_hintItemTarget
                        : prize == Prize::BonusTime ? *_bonusItemTarget
                                                    : *_removeTimerItemTarget;
        RectTransform& targetRect = target.Self().GetRect();
        // Read before the tween changes it, or the icon couldn't return to its own size.
        const Vec2 targetSize = targetRect.SizeDelta();
        co_await Sequence(*this)
            .Append(CurvedMoveExtensions::DoMoveSlerp(item, Vec2(target.Self().Position()), FlightBend,
                                                      FlightSeconds))
            .Join(Tweens::Resize(targetRect, item.GetRect().SizeDelta(), FlightSeconds))
            .Join(Tweens::Rotate(item, target.Self().EulerAngles(), FlightSeconds))
            .Call([this, &item] {
                // The icon has reached the picture's size by now and takes its place.
                item.SetActive(false);
                _prize.Reveal();
            })
            .Append(Tweens::Resize(targetRect, targetSize, TargetBackSeconds))
            .Append(Tweens::Fade(*_luckyBox, 0, BoxFadeSeconds));
    } else {
        if (boxImage) boxImage->SetEnabled(true);
        co_await Sequence(*this)
            .Append(CurvedMoveExtensions::DoLocalMoveSlerp(item, Vec2(0), FlightBend, FlightSeconds))
            .Append(Tweens::Fade(*_luckyBox, 0, BoxFadeSeconds));
    }
    _prize.Reveal();
    _closeButton->SetInteractable(true);
    _spinButton->SetInteractable(true);
    // The free spin or the ads were spent at the tap, but only this refresh shows it, by bringing
    // up the ad button if another spin has to be earned.
    UpdateUI();
}

}  // namespace Qelta::Game
