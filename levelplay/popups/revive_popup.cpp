/*
 * Gives a paused level a last chance, paid for by an ad, coins or a remove-timer item, and turns a
 * refusal into a loss. The three ways meet in the level's state, held by `GeneralGameManager`:
 * each sets it to Playing when it succeeds, and then closes the popup. `OnClose` reads that state,
 * and a level still on Pause becomes Lose. `OnOpen` doesn't set Pause here but relies on it: in
 * another state, closing loses nothing and an ended ad revives nothing.
 */
#include "levelplay/popups/revive_popup.h"

#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/flow/game_rw_action_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/config/game_config.h"
#include "shell/ads/popup_ads.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr auto Placement = "popup_revive";
// The frame's margins, left, bottom, right and top, as the plain popup and its twin have them.
constexpr Vec4 RoomBesideBanner{40, 180, 40, 80};
// Differs from the banner's room in the bottom margin alone, 980 for 180, which lifts the frame's
// lower edge by 800.
constexpr Vec4 RoomBesideRectangle{40, 980, 40, 80};

EGameState State() {
    return GeneralGameManager::I().CurGameState.Value();
}

void SetState(EGameState state) {
    GeneralGameManager::I().CurGameState.SetValue(state);
}

}  // namespace

void RevivePopup::Describe(Type<RevivePopup>& type) {
    type.Base<BasePopup>();
    type.Field("reviveType", &RevivePopup::reviveType);
    type.Field("btnRevive", &RevivePopup::btnRevive);
    type.Field("btnWatchAdButton", &RevivePopup::btnWatchAdButton).Required();
    type.Field("btnClose", &RevivePopup::btnClose).Required();
    type.Field("btnUseCoinButton", &RevivePopup::btnUseCoinButton).Required();
    type.Field("btnRemoveTimer", &RevivePopup::btnRemoveTimer);
    type.Field("removeTimerAmountText", &RevivePopup::removeTimerAmountText);
    type.Field("txtTimeAdd", &RevivePopup::txtTimeAdd);
    type.Field("_frame", &RevivePopup::_frame);
}

void RevivePopup::OnCreate() {
    // Optional, and wired to the same handler as the required ad button, so both start an ad.
    if (btnRevive) btnRevive->OnClick.Add(*this, &RevivePopup::OnBuyReviveClicked);
    btnWatchAdButton->OnClick.Add(*this, &RevivePopup::OnBuyReviveClicked);
    btnClose->OnClick.Add(*this, &RevivePopup::OnClickCloseButton);
    btnUseCoinButton->OnClick.Add(*this, &RevivePopup::OnReviveByCoin);
    if (btnRemoveTimer) btnRemoveTimer->OnClick.Add(*this, &RevivePopup::OnRemoveTimerButtonClick);
}

void RevivePopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // An ad press switches the group off, so a popup that is opened again must have it switched
    // back on here.
    GetCanvasGroup().SetInteractable(true);
    if (removeTimerAmountText) removeTimerAmountText->SetText(std::to_string(UserData::I().RemoveTimer()));
    ShowMediumRectangleWhileOpen(*this, Placement);
    if (_frame) {
        const bool hasRectangle = GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER);
        _frame->SetMargins(hasRectangle ? RoomBesideRectangle : RoomBesideBanner);
    }
    ShowPrice();
    if (txtTimeAdd) {
        const float seconds = GameConfig::I().GetFloatValue(GameConfigKey::TIME_ADDITION_PER_WATCH_ADS);
        txtTimeAdd->SetText(Localise("STRING_REVIVE_TIME_ADDED", static_cast<int>(seconds)));
    }
}

void RevivePopup::ShowPrice() {
    // Exactly 300 coins are enough, 299 are not. It is worked out at opening only, so
    // `OnReviveByCoin` checks the balance again.
    btnUseCoinButton->SetInteractable(UserData::I().Coin() >= REVIVE_BY_COIN);
}

void RevivePopup::OnClose() {
    BasePopup::OnClose();
    // Reached by every close. The successful ways have set Playing by now, so Pause here means
    // that no revive was taken.
    if (State() == EGameState::Pause) SetState(EGameState::Lose);
}

void RevivePopup::Revive() {
    if (reviveType == 0) {
        GeneralGameManager::I().AddTime();
    } else {
        GameRWActionManager::I().ResetRightWrong();
    }
    // Must come before `CloseSelf`: with the state still on Pause, `OnClose` would turn the
    // revived level into a lost one.
    SetState(EGameState::Playing);
    CloseSelf();
}

void RevivePopup::OnBuyReviveClicked() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (!IsRewardedAdReady()) {
        ShowAdNotReadyNotice(true);
        return;
    }
    // While the ad plays, the popup keeps the level paused, and no second press can start another.
    GetCanvasGroup().SetInteractable(false);
    // Runs when the ad has ended. The group is switched on first, so the popup stays usable even
    // if the level has left Pause meanwhile and nothing is revived.
    ShowRewardedAd(*this, Placement, [this] {
        GetCanvasGroup().SetInteractable(true);
        if (State() == EGameState::Pause) Revive();
    });
}

void RevivePopup::OnReviveByCoin() {
    SoundManager::I().PlaySFX("Sfx-Click");
    UserData& user = UserData::I();
    if (user.Coin() < REVIVE_BY_COIN) return;  // the button greys out, but a tap may race a spend elsewhere
    user.SetCoin(user.Coin() - REVIVE_BY_COIN);
    Revive();
}

void RevivePopup::OnRemoveTimerButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    UserData& user = UserData::I();
    if (user.RemoveTimer() <= 0) return;
    // The item is spent before its effect, and the state leaves Pause before the close, as in
    // `Revive`. This way ignores `reviveType`.
    user.SetRemoveTimer(user.RemoveTimer() - 1);
    GeneralGameManager::I().UseRemoveTime();
    SetState(EGameState::Playing);
    CloseSelf();
}

void RevivePopup::OnClickCloseButton() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
}

}  // namespace Qelta::Game
