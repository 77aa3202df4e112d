/*
 * Shows the calendar and pays out at most one day per due date. The player's record counts the
 * claimed days, and that count is also the index of the next day to claim. A reactive flag says
 * whether today's reward is open: its observer swaps the claim buttons for a countdown, and a
 * claim clears it. Claiming marks the day first and then hands the reward to the claim popup,
 * which does the crediting.
 */
#include "shell/rewards/daily/daily_bonus_popup.h"

#include <fmt/format.h>

#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/time/time_utils.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/daily/daily_bonus_item.h"
#include "shell/rewards/general_manager.h"
#include "shell/rewards/reward_prompts.h"

namespace Qelta::Game {
namespace {

using Logistic::FirebaseManager;

constexpr double TickSeconds = 1;
constexpr auto AdPlacement = "popup_win_continue";

}  // namespace

void DailyBonusPopup::Describe(Type<DailyBonusPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &DailyBonusPopup::_closeButton).Required();
    type.Field("_claimButton", &DailyBonusPopup::_claimButton).Required();
    type.Field("_claimButtonByAd", &DailyBonusPopup::_claimButtonByAd).Required();
    type.Field("_activeRewardSpriteBG", &DailyBonusPopup::_activeRewardSpriteBG).Required();
    type.Field("_unactiveRewardSpriteBG", &DailyBonusPopup::_unactiveRewardSpriteBG).Required();
    type.Field("_activeRewardSpriteDay7BG", &DailyBonusPopup::_activeRewardSpriteDay7BG).Required();
    type.Field("_unactiveRewardSpriteDay7BG", &DailyBonusPopup::_unactiveRewardSpriteDay7BG).Required();
    type.Field("_countDownText", &DailyBonusPopup::_countDownText).Required();
    type.Field("_dailyBonusItems", &DailyBonusPopup::_dailyBonusItems).Required();
    type.Rule("_dailyBonusItems", "needs at least one day",
              [](const DailyBonusPopup& popup) { return !popup._dailyBonusItems.empty(); });
}

void DailyBonusPopup::OnCreate() {
    _closeButton->OnClick.Add(*this, &DailyBonusPopup::OnCloseButtonClick);
    _claimButton->OnClick.Add(*this, &DailyBonusPopup::OnClaimButtonClick);
    _claimButtonByAd->OnClick.Add(*this, &DailyBonusPopup::OnClaimByAdButtonClick);
}

void DailyBonusPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::OPEN_DAILY_BONUS);
    UserData& user = UserData::I();
    const int days = static_cast<int>(_dailyBonusItems.size());
    // The count goes back to zero only when a new reward is due, so a finished calendar of 7 days
    // keeps its 7 marks until then.
    if (IsDailyBonusDue()) {
        // A calendar that has been shortened since counts as done, too.
        if (user.ClaimedDailyBonusCount() >= days) user.SetClaimedDailyBonusCount(0);
        // Within this class only a claim sets the flag back to false.
        _isNewDate.SetValue(true);
    }
    _isNewDate.ObserveWhileEnabled(*this, &DailyBonusPopup::OnNewDateChanged);

    // Read after the possible reset above; the old count would show a new round as fully claimed.
    const int claimed = user.ClaimedDailyBonusCount();
    for (int day = 0; day < days; ++day) {
        // With 2 days claimed and a reward due, days 0 and 1 are claimed, day 2 can be claimed and
        // the later ones look inactive. With none due, day 2 looks inactive as well.
        const bool canClaim = day == claimed && _isNewDate.Value();
        const bool isClaimed = day < claimed;
        const bool isLast = day == days - 1;
        const bool isActive = canClaim || isClaimed;
        const Asset<Sprite>& background =
            isLast ? (isActive ? _activeRewardSpriteDay7BG : _unactiveRewardSpriteDay7BG)
                   : (isActive ? _activeRewardSpriteBG : _unactiveRewardSpriteBG);
        _dailyBonusItems[day]->Init(canClaim, isClaimed, background);
    }
}

void DailyBonusPopup::OnNewDateChanged(bool isNewDate) {
    _claimButton->Self().SetActive(isNewDate);
    _claimButtonByAd->Self().SetActive(isNewDate);
    UserData::I().SetHasNewDailyBonus(isNewDate);
    _countDownText->Self().SetActive(!isNewDate);
    // The old loop is cancelled before another may start, so two of them never write to the same
    // text.
    _countdown.Cancel();
    if (!isNewDate) _countdown = Run(CountDown());
}

// The loop has no end of its own; it runs until its job is cancelled, by a change of the flag or
// by closing.
Task<> DailyBonusPopup::CountDown() {
    // Today's date at midnight plus a day less a second is 23:59:59 today. It is fixed at the
    // start and doesn't move on with the date.
    const DateTime end =
        TimeUtils::GetCurrentTime(false).Date() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1);
    while (true) {
        // At midnight it rests at zero: a new day's reward waits for the next opening.
        const auto left =
            static_cast<int64_t>(std::max(0.0, (end - TimeUtils::GetCurrentTime(false)).TotalSeconds()));
        // For example, 3689 seconds give 1 hour, 61 % 60 = 1 minute and 29 seconds, shown as
        // 01:01:29.
        const std::string clock = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
        _countDownText->SetText(Localise("STRING_COUNTDOWN_TIME_DESCRIPTION", clock));
        co_await DelayRealtime(TickSeconds);
    }
}

void DailyBonusPopup::OnClose() {
    BasePopup::OnClose();
    UserData& user = UserData::I();
    // The first closing only sets the flag; the online rewards are introduced at a later one at
    // the earliest. `IsInitialized` has to be asked before the resolver is fetched, since the
    // getter throws before `Init`.
    if (!user.IsEnableDailyBonusFeature()) {
        user.SetIsEnableDailyBonusFeature(true);
    } else if (!user.IsEnableOnlineRewardFeature() && GeneralManager::I().IsInitialized() &&
               GeneralManager::I().GetOnlineRewardResolver().HasRewardUnlocked.Value()) {
        IntroduceOnlineRewardsSoon(*this);
    }
    _countdown.Cancel();
}

void DailyBonusPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

void DailyBonusPopup::OnClaimButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    Claim(1);
}

void DailyBonusPopup::OnClaimByAdButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // The claim runs from the ad's callback, so the state may have changed since the click;
    // `Claim` checks it anew.
    WatchRewardedAd(*this, AdPlacement, true, [this] { Claim(2); });
}

void DailyBonusPopup::Claim(int multiply) {
    UserData& user = UserData::I();
    // Taken before the count moves on, since the item, the logged number and the new count all
    // derive from it. The last of 7 days is index 6 and raises the count to 7.
    const int day = user.ClaimedDailyBonusCount();
    if (!_isNewDate.Value() || day < 0 || day >= static_cast<int>(_dailyBonusItems.size())) return;
    DailyBonusItem& item = *_dailyBonusItems[day];
    const RewardData& reward = item.RewardData();
    user.SetLastTimeClaimDailyBonus(TimeUtils::GetCurrentTime());
    Logistic::EventData parameters{{"reward_id", day + 1}};
    // The amounts are logged only for a multiplied claim, and as they stand in the reward, before
    // multiplication.
    if (multiply > 1) {
        parameters.insert(parameters.end(), {{"coin_amount", reward.CoinAmount},
                                             {"hint_amount", reward.HintAmount},
                                             {"compass_amount", reward.CompassAmount},
                                             {"freeze_timer_amount", reward.FreezeAmount}});
    }
    FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::CLAIM_DAILY_BONUS, parameters);
    item.Claim();
    user.SetClaimedDailyBonusCount(day + 1);
    // The observer now hides the claim buttons, and the check at the top turns away a second
    // claim, for instance from an ad that ends later.
    _isNewDate.SetValue(false);
    // The claim popup credits and saves, together with the day that was marked as claimed just now.
    UIManager::I().Open(Define::UIName::CLAIM_REWARD_POPUP, ClaimRewardPopupParam(reward, multiply));
    CloseSelf();
}

}  // namespace Qelta::Game
