/*
 * Lists the rewards of the online-time track and claims all the open ones at once. One record per
 * configured reward is built from the config and the player's record, and the grid asks for cells
 * that draw these records. The resolver reports unlocks, whether anything can be claimed, and the
 * progress, which is passed on to the cell of the last unlocked reward. A claim marks the rewards,
 * adds them up and leaves the crediting to the claim popup.
 */
#include "shell/rewards/online/online_reward_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"

namespace Qelta::Game {
namespace {

using Logistic::FirebaseManager;

constexpr auto AdPlacement = "popup_win_continue";

// Null until the manager is initialised, since its getter throws before that. Without a resolver
// the popup still lists the rewards, but its claim buttons stay off.
OnlineRewardResolver* Resolver() {
    GeneralManager& manager = GeneralManager::I();
    return manager.IsInitialized() ? &manager.GetOnlineRewardResolver() : nullptr;
}

// A negative count is read as nothing unlocked.
int Unlocked() {
    return std::max(0, UserData::I().CurrentOnlineRewardUnlocking());
}

bool IsClaimed(int index) {
    const std::vector<int>& claimed = UserData::I().OnlineRewardClaimed();
    return std::ranges::find(claimed, index) != claimed.end();
}

}  // namespace

void OnlineRewardPopup::Describe(Type<OnlineRewardPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &OnlineRewardPopup::_closeButton).Required();
    type.Field("_timerText", &OnlineRewardPopup::_timerText).Required();
    type.Field("_grid", &OnlineRewardPopup::_grid).Required();
    type.Field("_cell", &OnlineRewardPopup::_cell).Required();
    type.Field("_unlockedSprite", &OnlineRewardPopup::_unlockedSprite).Required();
    type.Field("_lockedSprite", &OnlineRewardPopup::_lockedSprite).Required();
    type.Field("_timerUnlockedSprite", &OnlineRewardPopup::_timerUnlockedSprite).Required();
    type.Field("_timerLockedSprite", &OnlineRewardPopup::_timerLockedSprite).Required();
    type.Field("_hintIconSprite", &OnlineRewardPopup::_hintIconSprite).Required();
    type.Field("_coinIconSprite", &OnlineRewardPopup::_coinIconSprite).Required();
    type.Field("_freezeIconSprite", &OnlineRewardPopup::_freezeIconSprite).Required();
    type.Field("_compassIconSprite", &OnlineRewardPopup::_compassIconSprite).Required();
    type.Field("_claimButton", &OnlineRewardPopup::_claimButton).Required();
    type.Field("_claimButtonByAd", &OnlineRewardPopup::_claimButtonByAd).Required();
}

void OnlineRewardPopup::OnCreate() {
    _closeButton->OnClick.Add(*this, &OnlineRewardPopup::OnCloseButtonClick);
    _claimButton->OnClick.Add(*this, &OnlineRewardPopup::OnClaimButtonClick);
    _claimButtonByAd->OnClick.Add(*this, &OnlineRewardPopup::OnClaimByAdButtonClick);
    // Sized here and not again: cells keep pointers to these records, which a later resize could
    // leave dangling.
    mDataSourceMgr.resize(ConfigManager::I().GetOnlineRewardConfigData().size());
    // The records are filled before the grid gets its source, so any cell it asks for has
    // something to show.
    FillList();
    _grid->SetSource(*this);
    if (OnlineRewardResolver* resolver = Resolver())
        resolver->OnUnlockReward.Add(*this, &OnlineRewardPopup::OnRewardUnlocked);
}

// Brings the records in line with the player's record but leaves their listeners alone, so cells
// on show stay hooked up. With 3 of 8 rewards unlocked, indexes 0 to 2 are open, and only index 7
// has no next reward.
void OnlineRewardPopup::FillList() {
    const auto& track = ConfigManager::I().GetOnlineRewardConfigData();
    const int count = static_cast<int>(mDataSourceMgr.size());
    for (int index = 0; index < count; ++index) {
        OnlineRewardData& data = mDataSourceMgr[index];
        data.Data = track[index]->RewardData;
        data.Duration = track[index]->Duration;
        data.IsClaimed = IsClaimed(index);
        data.IsUnlocked = index < Unlocked();
        data.HasNextReward = index < count - 1;
        data.IsReset = true;
    }
}

void OnlineRewardPopup::Redraw() {
    // Passing the current fraction back keeps the list at its scroll position.
    _grid->Reload(_grid->Fraction());
}

// The height comes from the cell's model and is the same for each index.
float OnlineRewardPopup::CellSize(int /*index*/) const {
    return _cell.Model().Self().GetRect().Size().y;
}

Component& OnlineRewardPopup::CellAt(int index) {
    OnlineRewardItem& cell = _grid->TakeCell(_cell);
    // A reused cell already has its sprites, so they are handed over only once.
    if (!cell.HasLooks()) cell.Init(_lockedSprite, _unlockedSprite, _timerLockedSprite, _timerUnlockedSprite);
    OnlineRewardData& data = mDataSourceMgr[index];
    cell.SetData(data, RewardsOf(data.Data));
    return cell;
}

std::vector<OnlineRewardItem::Reward> OnlineRewardPopup::RewardsOf(const RewardData& reward) const {
    std::vector<OnlineRewardItem::Reward> rewards;
    const std::pair<const Asset<Sprite>&, int> all[] = {{_coinIconSprite, reward.CoinAmount},
                                                        {_compassIconSprite, reward.CompassAmount},
                                                        {_freezeIconSprite, reward.FreezeAmount},
                                                        {_hintIconSprite, reward.HintAmount}};
    for (const auto& [icon, amount] : all) {
        // Amounts of zero take up no slot: 50 coins and 1 hint give two entries, with the coins
        // first.
        if (amount >= 1) rewards.emplace_back(icon, amount);
    }
    return rewards;
}

void OnlineRewardPopup::OnRewardUnlocked(int index) {
    // The index comes from the resolver, so it is checked against the records before it is used.
    if (index < 0 || index >= static_cast<int>(mDataSourceMgr.size())) return;
    mDataSourceMgr[index].IsUnlocked = true;
    // The mark is kept even while the popup is hidden; drawing can wait, since opening redraws the
    // list.
    if (Self().IsActiveInHierarchy()) Redraw();
}

void OnlineRewardPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::OPEN_ONLINE_REWARD);
    if (OnlineRewardResolver* resolver = Resolver()) {
        resolver->HasRewardUnlocked.ObserveWhileEnabled(*this, [this](bool hasReward) {
            _claimButton->SetInteractable(hasReward);
            _claimButtonByAd->SetInteractable(hasReward);
        });
        resolver->CurrentProgress.ObserveWhileEnabled(*this, [this](float progress) {
            const int last = Unlocked() - 1;  // its bar leads to the reward being worked toward
            // With 3 rewards unlocked, `last` is 2 and the bar of the third moves. Before the
            // first unlock it is -1, and no bar does.
            if (last < 0 || last >= static_cast<int>(mDataSourceMgr.size())) return;
            const OnlineRewardData& data = mDataSourceMgr[last];
            // The callback is empty while no cell shows this record, for example when it is
            // scrolled out of view.
            if (data.HasNextReward && data.onRewardProgress) data.onRewardProgress(progress);
        });
    } else {
        _claimButton->SetInteractable(false);
        _claimButtonByAd->SetInteractable(false);
    }
    // Unlocks and claims are read afresh at each opening, and each bar is drawn from scratch.
    FillList();
    Redraw();
}

void OnlineRewardPopup::OnUpdate() {
    const double online = std::nearbyint(TimeManager::I().RealTimeOnlineDuration());  // halves to even
    _timerText->SetText(Localise("STRING_ONLINE_TIME", TimeFormatExt::ToMinSec(static_cast<int>(online))));
}

void OnlineRewardPopup::OnClose() {
    BasePopup::OnClose();
    // Set at each closing, also after a claim. The general manager watches this flag and resumes a
    // track that isn't enabled yet.
    UserData::I().SetIsEnableOnlineRewardFeature(true);
}

void OnlineRewardPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

void OnlineRewardPopup::OnClaimButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    Claim(1);
}

void OnlineRewardPopup::OnClaimByAdButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // The rewards are gathered when the callback runs, so one unlocked during the ad is included.
    WatchRewardedAd(*this, AdPlacement, true, [this] { Claim(2); });
}

void OnlineRewardPopup::Claim(int multiply) {
    UserData& user = UserData::I();
    RewardData sum;
    // The saved count may be higher than the number of configured rewards; the cap keeps the index
    // inside the records.
    const int unlocked = std::min(Unlocked(), static_cast<int>(mDataSourceMgr.size()));
    for (int index = 0; index < unlocked; ++index) {
        // With 3 unlocked and index 0 claimed earlier, this claim takes indexes 1 and 2.
        if (IsClaimed(index)) continue;
        OnlineRewardData& data = mDataSourceMgr[index];
        // Marked in both places: the record drives the redraw, and the player's list makes the
        // next claim skip this reward.
        data.IsClaimed = true;
        user.AddOnlineRewardClaimed(index);
        const RewardData& reward = data.Data;
        // One event per reward, numbered from 1, with the plain amounts. The multiplier is applied
        // to the sum only: 50 and 100 coins make 150, passed on with a 2 after an ad.
        FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::CLAIM_ONLINE_REWARD,
                                      {{"reward_id", index + 1},
                                       {"coin_amount", reward.CoinAmount},
                                       {"hint_amount", reward.HintAmount},
                                       {"compass_amount", reward.CompassAmount},
                                       {"freeze_timer_amount", reward.FreezeAmount}});
        sum.CoinAmount += reward.CoinAmount;
        sum.HintAmount += reward.HintAmount;
        sum.FreezeAmount += reward.FreezeAmount;
        sum.CompassAmount += reward.CompassAmount;
    }
    if (OnlineRewardResolver* resolver = Resolver()) {
        // Each unlocked reward is now taken, so this turns both claim buttons off through the
        // observer set up at opening.
        resolver->HasRewardUnlocked.SetValue(false);
        // Comes after the loop, which needs the unlock count from before a restart. On a restart
        // the records are cleared as well, so the redraw shows a locked track with empty bars.
        if (resolver->RestartOnNewDay()) {
            for (OnlineRewardData& data : mDataSourceMgr) {
                data.IsReset = true;
                data.IsUnlocked = false;
                data.IsClaimed = false;
            }
        }
    }
    // Draws the new marks while the records are up to date and before the popup closes.
    Redraw();
    // The claim popup credits and saves, together with the rewards that were marked as claimed just now.
    UIManager::I().Open(Define::UIName::CLAIM_REWARD_POPUP, ClaimRewardPopupParam(sum, multiply));
    CloseSelf();
}

}  // namespace Qelta::Game
