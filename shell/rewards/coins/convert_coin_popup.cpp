/*
 * Trades coins or a rewarded ad for one booster of the type passed at opening. Both ways end in
 * the same method, which opens the claim popup and closes this one; the coin way takes the price
 * first, and the crediting is left to the claim popup. Opening pauses the time manager's timer and
 * closing lets it go on, so the two overrides have to stay paired.
 */
#include "shell/rewards/coins/convert_coin_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr auto AdPlacement = "popup_win_continue";

// A type without a case of its own, such as Hint, costs 200.
int PriceOf(ItemType type) {
    switch (type) {
        case ItemType::Compass: return 400;
        case ItemType::FreezeTimer: return 800;
        default: return 200;
    }
}

}  // namespace

void ConvertCoinPopup::Describe(Type<ConvertCoinPopup>& type) {
    type.Base<BasePopup>();
    type.Field("btnClose", &ConvertCoinPopup::btnClose).Required();
    type.Field("btnConvertByAd", &ConvertCoinPopup::btnConvertByAd).Required();
    type.Field("btnConvertByCoin", &ConvertCoinPopup::btnConvertByCoin).Required();
    type.Field("textCoin", &ConvertCoinPopup::textCoin).Required();
    type.Field("_items", &ConvertCoinPopup::_items).Required();
    type.Rule("_items", "needs a picture for each of the three boosters",
              [](const ConvertCoinPopup& popup) { return popup._items.size() == 3; });
}

int ConvertCoinPopup::CoinPerItem() const {
    return PriceOf(_itemType);
}

void ConvertCoinPopup::OnCreate() {
    btnClose->OnClick.Add(*this, &ConvertCoinPopup::OnClickCloseButton);
    btnConvertByAd->OnClick.Add(*this, &ConvertCoinPopup::OnConvertByAdButtonClick);
    btnConvertByCoin->OnClick.Add(*this, &ConvertCoinPopup::OnConvertByCoinButtonClick);
}

void ConvertCoinPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    const auto* record = param.As<ConvertCoinPopupParam>();
    // An opening without a usable parameter sells a hint.
    _itemType = record ? record->ItemType : ItemType::Hint;
    // Pictures are matched to types by position, so their order in the list must follow the
    // numbers of the enum.
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->SetActive(static_cast<int>(i) == static_cast<int>(_itemType));
    // Worked out once per opening: for a Compass at 400, a balance of 399 leaves the button off
    // and 400 turns it on.
    btnConvertByCoin->SetInteractable(UserData::I().Coin() >= CoinPerItem());
    textCoin->SetText(std::to_string(CoinPerItem()));
    TimeManager::I().PauseTimer(true);
}

void ConvertCoinPopup::OnClose() {
    BasePopup::OnClose();
    TimeManager::I().PauseTimer(false);
}

void ConvertCoinPopup::OnConvertByCoinButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    UserData& user = UserData::I();
    // The button's state dates from the opening, so the balance is compared again before the price
    // is taken; it can't drop below zero here.
    if (user.Coin() < CoinPerItem()) return;
    user.SetCoin(user.Coin() - CoinPerItem());
    GiveBooster();
}

void ConvertCoinPopup::OnConvertByAdButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    WatchRewardedAd(*this, AdPlacement, true, [this] {
        if (Self().IsActiveInHierarchy()) GiveBooster();  // once, though the ad may close after a purchase
    });
}

// Each count is 1 only for its own type, so a Compass is passed on as 0, 0, 1, 0 and a FreezeTimer
// as 0, 0, 0, 1.
void ConvertCoinPopup::GiveBooster() {
    // The claim popup credits and saves, together with the price taken just before.
    UIManager::I().Open(
        Define::UIName::CLAIM_REWARD_POPUP,
        ClaimRewardPopupParam(_itemType == ItemType::Hint ? 1 : 0, 0, _itemType == ItemType::Compass ? 1 : 0,
                              _itemType == ItemType::FreezeTimer ? 1 : 0));
    CloseSelf();
}

void ConvertCoinPopup::OnClickCloseButton() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
}

}  // namespace Qelta::Game
