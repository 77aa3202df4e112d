/*
 * Runs the popups that trade an ad, or an item in its place, for something in a level. The base
 * class wires the buttons and reports through its events, while each subclass decides in
 * `OnWatchClicked` which ad to show and whether to close before or after it. The opener must
 * listen to `AdWatched` to grant what the ad was for; of the items, a hint goes through that event
 * too, while the two time items act on the level directly. The time and reward popups also hold
 * the level on Pause from opening to closing.
 */
#include "levelplay/popups/watch_ad_popups.h"

#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/ads/max_integration.h"
#include "shell/ads/popup_ads.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

void SetState(EGameState state) {
    GeneralGameManager::I().CurGameState.SetValue(state);
}

}  // namespace

void WatchAdBasePopup::Describe(Type<WatchAdBasePopup>& type) {
    type.Base<BasePopup>();
    type.Field("_isMRec", &WatchAdBasePopup::_isMRec);
    type.Field("_textInfo", &WatchAdBasePopup::_textInfo).Required();
    type.Field("_btnWatch", &WatchAdBasePopup::_btnWatch).Required();
    type.Field("_btnClose", &WatchAdBasePopup::_btnClose).Required();
}

void WatchAdBasePopup::OnCreate() {
    // The click sound is played here for every subclass, so an override of `OnWatchClicked`
    // needn't play it.
    _btnWatch->OnClick.Add(*this, [this] {
        Click();
        OnWatchClicked();
    });
    _btnClose->OnClick.Add(*this, [this] {
        Click();
        // Closing comes first, so a listener of `CloseButtonClicked` may open another popup or
        // change the level's state without this popup's `OnClose` undoing it afterwards.
        CloseSelf();
        CloseButtonClicked.Raise();
    });
}

void WatchAdBasePopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    if (_isMRec) ShowMediumRectangleWhileOpen(*this, RectanglePlacement());
}

void WatchAdBasePopup::SetDescriptionTextByKey(std::string_view key) {
    _textInfo->SetText(Localise(key));
}

void WatchAdBasePopup::ShowNotReady() const {
    ShowAdNotReadyNotice(_isMRec);
}

void WatchAdBasePopup::ShowRewarded(const std::string& placement) {
    // Safe to call after `CloseSelf` only in the sense that the event depends on the popup still
    // existing, not on its being open.
    ShowRewardedAd(*this, placement, [this] { AdWatched.Raise(); });
}

// More time.

void WatchAdToAddTime::Describe(Type<WatchAdToAddTime>& type) {
    type.Base<WatchAdBasePopup>();
    type.Field("_btnRemoveTimer", &WatchAdToAddTime::_btnRemoveTimer).Required();
    type.Field("_btnUseBonusTime", &WatchAdToAddTime::_btnUseBonusTime).Required();
}

void WatchAdToAddTime::OnCreate() {
    WatchAdBasePopup::OnCreate();
    _btnRemoveTimer->OnClick.Add(*this, &WatchAdToAddTime::OnRemoveTimerClicked);
    _btnUseBonusTime->OnClick.Add(*this, &WatchAdToAddTime::OnUseBonusTimeClicked);
}

void WatchAdToAddTime::OnOpen(const ViewParam& param) {
    WatchAdBasePopup::OnOpen(param);
    SetState(EGameState::Pause);
}

// The level goes on while the ad plays, since the popup closes first.
void WatchAdToAddTime::OnClose() {
    WatchAdBasePopup::OnClose();
    // Every way of closing resumes the level, the close button included, so a handler needn't do
    // it for itself.
    SetState(EGameState::Playing);
}

void WatchAdToAddTime::SetDescriptionText(std::string_view text) {
    _textInfo->SetText(text);
}

void WatchAdToAddTime::OnWatchClicked() {
    if (!IsRewardedAdReady()) {
        ShowNotReady();
        return;
    }
    // The ad is known to be ready before the popup closes; otherwise the player would lose the
    // offer and get only the notice.
    CloseSelf();
    ShowRewarded(RectanglePlacement());
}

void WatchAdToAddTime::OnRemoveTimerClicked() {
    Click();
    UserData& user = UserData::I();
    // With none left, the press does nothing and the popup stays open for the other offers.
    if (user.RemoveTimer() <= 0) return;
    user.SetRemoveTimer(user.RemoveTimer() - 1);
    SetState(EGameState::Playing);
    GeneralGameManager::I().UseRemoveTime();
    CloseSelf();
}

void WatchAdToAddTime::OnUseBonusTimeClicked() {
    Click();
    UserData& user = UserData::I();
    if (user.BonusTime() <= 0) return;
    user.SetBonusTime(user.BonusTime() - 1);
    // Adds the 60 seconds itself and raises no `AdWatched`, so an opener that grants time on that
    // event doesn't grant it twice.
    GeneralGameManager::I().AddTime(BONUS_TIME_SECONDS);
    CloseSelf();
}

// A reward.

void WatchAdToReward::Describe(Type<WatchAdToReward>& type) {
    type.Base<WatchAdBasePopup>();
    type.Field("_btnUseHint", &WatchAdToReward::_btnUseHint).Required();
}

void WatchAdToReward::OnCreate() {
    WatchAdBasePopup::OnCreate();
    _btnUseHint->OnClick.Add(*this, &WatchAdToReward::OnUseHintClicked);
}

void WatchAdToReward::OnOpen(const ViewParam& param) {
    WatchAdBasePopup::OnOpen(param);
    // Stays in force through the ad, because this popup, unlike the one for time, closes only when
    // the ad has ended.
    SetState(EGameState::Pause);
}

void WatchAdToReward::OnClose() {
    WatchAdBasePopup::OnClose();
    SetState(EGameState::Playing);
}

void WatchAdToReward::SetDescriptionText(std::string_view text) {
    _textInfo->SetText(text);
}

void WatchAdToReward::OnWatchClicked() {
    if (!IsRewardedAdReady()) {
        ShowNotReady();
        return;
    }
    // Calls `ShowRewardedAd` directly, since `ShowRewarded` would raise the event without closing.
    // The close sets Playing first, so listeners of `AdWatched` find the level running again.
    ShowRewardedAd(*this, _whereToLog, [this] {
        CloseSelf();
        AdWatched.Raise();
    });
}

void WatchAdToReward::OnUseHintClicked() {
    Click();
    UserData& user = UserData::I();
    if (user.Hint() <= 0) return;
    user.SetHint(user.Hint() - 1);
    // A hint counts as a watched ad, so the opener grants the same reward for both. Here the event
    // comes before the close, and listeners still find the level on Pause.
    AdWatched.Raise();
    CloseSelf();
}

// Skipping and unlocking a level.

void WatchAdToSkipLevelPopup::OnWatchClicked() {
    if (IsRewardedAdReady()) {
        // Closes only on the rewarded path; `AdWatched` follows once that ad has ended.
        CloseSelf();
        ShowRewarded(RectanglePlacement());
        return;
    }
    using Logistic::MAXIntegration;
    if (!MAXIntegration::I().IsAdLoaded(Logistic::AdType::Interstitial)) return;
    // The interstitial raises the same event as the rewarded ad, so the opener needn't know which
    // of them was shown. `WhileAlive` ties the callback to the popup, which it uses through
    // `this`.
    MAXIntegration::I().ShowAd(RectanglePlacement(), Logistic::AdType::Interstitial, {},
                               WhileAlive(*this, [this] { AdWatched.Raise(); }));
}

void WatchAdToUnlockLevelPopup::OnWatchClicked() {
    if (!IsRewardedAdReady()) {
        ShowNotReady();
        return;
    }
    CloseSelf();
    ShowRewarded(RectanglePlacement());
}

}  // namespace Qelta::Game
