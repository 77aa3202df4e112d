/*
 * Credits a reward as soon as the popup opens, then shows a row for each kind of goods in it,
 * plays the claims without waiting for a tap, and closes. `OnOpen` passes the payout to the
 * routine `Collect`, which divides it among the rows. `OnClose` can cut that routine short at any
 * moment, so nothing the player is owed may depend on its reaching the end.
 */
#include "shell/claim/claim_reward_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/boosters/base_item.h"
#include "shell/claim/booster_claim_controllers.h"
#include "shell/claim/coin_claim_controller.h"
#include "shell/claim/counters.h"
#include "shell/config/reward_data.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/rewards/reward_prompts.h"

namespace Qelta::Game {
namespace {

constexpr double CollectDelay = 0.5;
constexpr double CloseDelay = 0.5;
constexpr float PackageFadeSeconds = 0.25f;

Payout Grant(const ClaimRewardPopupParam* reward) {
    // Opened without a reward, the popup credits nothing.
    if (!reward) return {};
    return Payout::Grant({{Goods::Coin, reward->Coin},
                          {Goods::Hint, reward->Hint},
                          {Goods::Compass, reward->Compass},
                          {Goods::FreezeTimer, reward->FreezeTimer}});
}

void ShowRow(ClaimRewardItemBase& row, Text& label, const Payout& payout) {
    const int amount = payout.AmountOf(row.GetGoods());
    // This does more than hide an empty row: `Collect` lets only active rows claim.
    row.Self().SetActive(amount > 0);
    row.Init();
    label.SetText("x" + std::to_string(amount));
}

}  // namespace

// Hints come before coins here, unlike in the rows' labels or in `Grant`. All four are plain
// integers, so the compiler won't notice a swap.
ClaimRewardPopupParam::ClaimRewardPopupParam(int hint, int coin, int compass, int freezeTimer)
    : Hint(hint), Coin(coin), Compass(compass), FreezeTimer(freezeTimer) {}

// With `multiply` at 2, a reward of 50 coins and 1 hint becomes 100 coins and 2 hints.
ClaimRewardPopupParam::ClaimRewardPopupParam(const RewardData& reward, int multiply)
    : ClaimRewardPopupParam(reward.HintAmount * multiply, reward.CoinAmount * multiply,
                            reward.CompassAmount * multiply, reward.FreezeAmount * multiply) {}

void ClaimRewardPopup::Describe(Type<ClaimRewardPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &ClaimRewardPopup::_closeButton);
    type.Field("hint", &ClaimRewardPopup::hint).Required();
    type.Field("freeze", &ClaimRewardPopup::freeze).Required();
    type.Field("compass", &ClaimRewardPopup::compass).Required();
    type.Field("coin", &ClaimRewardPopup::coin).Required();
    type.Field("hintText", &ClaimRewardPopup::hintText).Required();
    type.Field("freezeText", &ClaimRewardPopup::freezeText).Required();
    type.Field("compassText", &ClaimRewardPopup::compassText).Required();
    type.Field("coinText", &ClaimRewardPopup::coinText).Required();
    type.Field("rewards", &ClaimRewardPopup::rewards).Required();
    type.Field("_coinView", &ClaimRewardPopup::_coinView).Required();
    type.Field("_package", &ClaimRewardPopup::_package).Required();
}

void ClaimRewardPopup::OnCreate() {
    _packageRectOriginalSize = _package->Self().GetRect().SizeDelta();
}

void ClaimRewardPopup::OnOpen(const ViewParam& param) {
    // Comes before all display work, so that closing the popup early can't cost the player the
    // reward.
    Payout payout = Grant(param.As<ClaimRewardPopupParam>());
    BasePopup::OnOpen(param);
    ShowRow(*coin, *coinText, payout);
    ShowRow(*compass, *compassText, payout);
    ShowRow(*freeze, *freezeText, payout);
    ShowRow(*hint, *hintText, payout);
    HideOtherCoinViews();
    _package->Self().SetActive(false);
    // Undoes the fade of an earlier showing, which ends at 0.
    _package->SetAlpha(1);
    // Last, because the payout is moved away here and the rows above still had to read it.
    Run(Collect(std::move(payout)));
}

void ClaimRewardPopup::OnClose() {
    BasePopup::OnClose();
    StopRoutines();  // first, so that the counters come back with the whole reward
    // The exchange empties the list before the loop, so the next opening starts with none. A view
    // may have been destroyed while the popup was open, hence the check of each reference.
    for (const Ref<Object>& object : std::exchange(_hidenObjects, {})) {
        if (object) object->SetActive(true);
    }
    // A player who has just met the daily bonus meets the online-time track next.
    const UserData& user = UserData::I();
    // The order matters: the resolver is asked for only once the manager is known to be
    // initialised.
    if (user.IsEnableDailyBonusFeature() && !user.IsEnableOnlineRewardFeature() &&
        GeneralManager::I().IsInitialized() &&
        GeneralManager::I().GetOnlineRewardResolver().HasRewardUnlocked.Value())
        IntroduceOnlineRewardsSoon(*this);
}

void ClaimRewardPopup::HideOtherCoinViews() {
    for (CoinView* view : FindAllInWorld<CoinView>()) {
        // The popup's own counter stays visible, while the others are hidden and noted for
        // `OnClose` to bring back.
        if (view == _coinView.Get()) continue;
        view->Self().SetActive(false);
        _hidenObjects.emplace_back(view->Self());
    }
}

Task<> ClaimRewardPopup::Collect(Payout payout) {
    co_await Delay(CollectDelay);
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    std::vector<Task<>> claims;
    for (const Ref<ClaimRewardItemBase>& row : rewards) {
        // Uses the overload for a payout already granted; the one that takes an amount would
        // credit the goods a second time. `Take` gives each row its own goods out of the common
        // payout.
        if (row->Self().IsActive()) claims.push_back(row->Claim(payout.Take(row->GetGoods()), 0));
    }
    // Awaited together, so the rows' flights overlap instead of queueing up.
    co_await WhenAll(std::move(claims));

    // A booster button in the world is the sign of a level. There the popup closes as soon as the
    // claims end; elsewhere it lingers for `CloseDelay`, after the package's fade if that is
    // active.
    const bool isInLevel = FindInWorld<BaseItem>() != nullptr;
    if (!isInLevel) {
        if (_package->Self().IsActive()) {
            // `Join` runs the fade alongside the resize, so the pair takes 0.25 seconds and not
            // 0.5.
            co_await Sequence(*this)
                .Append(
                    Tweens::Resize(_package->Self().GetRect(), _packageRectOriginalSize, PackageFadeSeconds)
                        .SetEase(Ease::Linear))
                .Join(Tweens::Fade(*_package, 0, PackageFadeSeconds).SetEase(Ease::Linear));
        }
        co_await Delay(CloseDelay);
    }
    // Has to stay the last step, since closing leads to `OnClose`, which stops this very routine.
    CloseSelf();
}

}  // namespace Qelta::Game
