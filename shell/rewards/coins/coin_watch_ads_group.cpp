/*
 * Offers coins for a rewarded ad and locks the offer for a day after each payout. The player's
 * record holds the time of the last payout as text; a change to it refreshes the parsed copy here,
 * from which each update works out the lock, the overlay and the countdown. A click relies on the
 * lock as the last update left it, and the credit writes a new time that comes back through the
 * same event.
 */
#include "shell/rewards/coins/coin_watch_ads_group.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/util/time/date_text.h"
#include "framework/util/time/time_utils.h"
#include "services/config/game_config.h"
#include "shell/ads/popup_ads.h"
#include "shell/claim/payout.h"
#include "shell/player/user_data.h"

using namespace Qelta::Game;
using namespace Orbkit;

namespace {

constexpr auto AdPlacement = "main_menu";

int Reward() {
    return GameConfig::I().GetIntValue(GameConfigKey::REWARD_COIN_WATCH_ADS);
}

}  // namespace

void CoinWatchAdsGroup::Describe(Engine::Type<CoinWatchAdsGroup>& type) {
    type.Field("_button", &CoinWatchAdsGroup::_button).Required();
    type.Field("_rewardCointText", &CoinWatchAdsGroup::_rewardCointText).Required();
    type.Field("_bgImage", &CoinWatchAdsGroup::_bgImage).Required();
    type.Field("_countdownText", &CoinWatchAdsGroup::_countdownText).Required();
}

void CoinWatchAdsGroup::OnCreate() {
    _button->OnClick.Add(*this, &CoinWatchAdsGroup::OnButtonClick);
    _rewardCointText->SetText("+" + std::to_string(Reward()));
}

void CoinWatchAdsGroup::OnEnable() {
    // The event reports changes only, so the time already in the record is read here directly.
    OnLastTimeWatchAdsToGetCoinChanged();
    UserData::OnLastTimeWatchAdsToGetCoinChanged.WhileEnabled(
        *this, [this](const std::string&) { OnLastTimeWatchAdsToGetCoinChanged(); });
}

void CoinWatchAdsGroup::OnLastTimeWatchAdsToGetCoinChanged() {
    // Text that can't be read as a date gives a default-built time instead of an error.
    _lastTimeWatchAds = DateText::Read(UserData::I().LastTimeWatchAdsToGetCoin()).value_or(DateTime());
}

void CoinWatchAdsGroup::OnUpdate() {
    // The cast drops the fraction: 86399.9 seconds count as 86399, which leaves 1 and keeps the
    // offer locked until the day is full.
    const auto elapsed =
        static_cast<int64_t>((TimeUtils::GetCurrentTime() - _lastTimeWatchAds).TotalSeconds());
    const int64_t remaining = SECONDS_PER_DAY - elapsed;
    _canWatchAds = remaining <= 0;
    _bgImage->SetActive(!_canWatchAds);
    if (!_canWatchAds) {
        _countdownText->SetText(
            TimeUtils::FloatToTimeString(static_cast<float>(remaining), /*displayHours=*/true));
    }
}

void CoinWatchAdsGroup::OnButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (!_canWatchAds) return;
    WatchRewardedAd(*this, AdPlacement, false, &CoinWatchAdsGroup::Credit);
}

void CoinWatchAdsGroup::Credit() {
    // The time and the coins go into one save, so a quit can't pay twice, or take the day without paying.
    UserData::I().SetLastTimeWatchAdsToGetCoin(DateText::Write(TimeUtils::GetCurrentTime()));
    Payout::Grant({{Goods::Coin, Reward()}});
}
