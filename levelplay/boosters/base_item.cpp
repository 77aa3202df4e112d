/*
 * Takes a booster's button from the press to the payment: Use logs the press and, if the
 * conditions hold, calls the subclass's Apply, which pays through Spend. The balance of the
 * matching goods is the state that ties this together. While the button is enabled, a change of
 * that balance calls ShowBuyButton, so the buy button follows the stock without a call from Spend.
 */
#include "levelplay/boosters/base_item.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/string_extension.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/claim/goods.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/coins/convert_coin_popup.h"

namespace Qelta::Game {
namespace {

// FreezeTimer leaves the switch and shares the last return with any value that has no case. A new
// booster type therefore needs a case of its own, or it would be counted and spent as a freeze
// timer.
Goods GoodsOf(ItemType type) {
    switch (type) {
        case ItemType::Hint: return Goods::Hint;
        case ItemType::Compass: return Goods::Compass;
        case ItemType::FreezeTimer: break;
    }
    return Goods::FreezeTimer;
}

}  // namespace

void BaseItem::Describe(Type<BaseItem>& type) {
    type.Field("button", &BaseItem::button).Required();
    type.Field("itemType", &BaseItem::itemType);
    type.Field("amountText", &BaseItem::amountText);
    type.Field("_useSfx", &BaseItem::_useSfx);
    type.Field("_buyButton", &BaseItem::_buyButton).Required();
    type.Field("_icon", &BaseItem::_icon);
}

void BaseItem::OnCreate() {
    button->OnClick.Add(*this, &BaseItem::Use);
    _buyButton->OnClick.Add(*this, &BaseItem::OnBuyButtonClick);
}

void BaseItem::OnEnable() {
    // Needed besides the subscription, since that lasts only while enabled and the balance may
    // have changed in between.
    ShowBuyButton();
    OnBalanceChanged(GoodsOf(itemType)).WhileEnabled(*this, &BaseItem::ShowBuyButton);
}

void BaseItem::Use() {
    // The sound and the log come before the conditions, so a press without effect is heard and
    // logged too.
    if (_useSfx) _useSfx->PlaySFX();
    Logistic::FirebaseManager::I().LogEvent(
        Logistic::FirebaseCommonEvent::ITEM_USED,
        {{"item_type", ToLower(boost::describe::enum_to_string(itemType, ""))},
         {"level_id", UserData::I().LastTimePlayLevelID()}});

    const bool isPlaying = GeneralGameManager::I().CurGameState.Value() == EGameState::Playing;
    if (isPlaying && !_isLocked && IsInStock()) Apply();
}

bool BaseItem::IsInStock() const {
    return BalanceOf(GoodsOf(itemType)) > 0;
}

void BaseItem::Spend() {
    const Goods goods = GoodsOf(itemType);
    // The balance is not tested here: Use lets Apply run only with at least one in stock, so a
    // single call takes 1 to 0 at the lowest. Apply should not call this twice for one press.
    SetBalanceOf(goods, BalanceOf(goods) - 1);
}

void BaseItem::ShowBuyButton() {
    _buyButton->Self().SetActive(!IsInStock());
}

void BaseItem::OnBuyButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    UIManager::I().Open(Define::UIName::CONVERT_COIN_POPUP, ConvertCoinPopupParam(itemType));
}

void BaseItem::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
}

Image& BaseItem::Icon() const {
    return _icon ? *_icon : button->Sibling<Image>();
}

}  // namespace Qelta::Game
