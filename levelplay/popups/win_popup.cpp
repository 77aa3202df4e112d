/*
 * Pays out a won level and leads the player on from it. `Init` sets the base reward, starts the
 * needle that picks the ad's multiplier, and runs the stars; a button then goes through
 * `ChooseWay`, which stops the needle and credits the base reward. Crediting and showing are
 * separate: `WriteData` grants coins into `_payout`, and a coin flight, the bonus claim or
 * `Settle` takes them from there to the counter. `_credited` keeps the total of one opening, so a
 * reward reached by several paths is paid once.
 */
#include "levelplay/popups/win_popup.h"

#include <algorithm>
#include <array>

#include "collections/city/city_popup.h"
#include "engine/draw/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "platform/attribution.h"
#include "services/ads/max_integration.h"
#include "shell/ads/popup_ads.h"
#include "shell/claim/coin_claim_controller.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {
namespace {

// One for each zone, in the order that `ZoneAt` counts them; their number also fixes how many
// highlight images the popup needs.
constexpr std::array Multipliers{2, 5, 10, 5, 2};
/// The least angle of each zone but the last.
constexpr std::array ZoneEdges{58.f, 22.f, -25.f, -60.f};
constexpr float NeedleReach = 72;  // degrees to each side
constexpr float SweepSeconds = 1;

constexpr double StarPlacesDelay = 0.8;
constexpr double FirstStarDelay = 0.45;
constexpr double StarInterval = 0.2;
constexpr float CornersFadeSeconds = 0.25f;
constexpr float StarFadeSeconds = 0.2f;
constexpr float StarFallSeconds = 0.3f;
constexpr float StarFallHeight = 300;
constexpr float StarFallScale = 4;

constexpr double ContinueDelay = 0.5;
constexpr float BonusDelay = 0.5f;
constexpr auto ContinuePlacement = "popup_win_continue";

int RewardFor(int star) {
    switch (star) {
        case 3: return 50;
        case 2: return 40;
        // One star lands here, and so does any count outside 2 and 3.
        default: return 20;
    }
}

std::string Plus(int amount) {
    return "+" + std::to_string(amount);
}

// Takes the `Ref` by value, so that the coroutine keeps its own copy across the wait. The star
// must come from `ResetStars`, which leaves it at height 300 and transparent: the move and the
// fade start from there, and only the scale names its start.
Task<> LandStar(Ref<Image> star) {
    Object& object = star->Self();
    object.Child(0).SetActive(false);  // its shine
    object.SetActive(true);
    SoundManager::I().PlaySFX("Sfx-Bling");
    co_await Sequence(object)
        .Append(Tweens::LocalMoveY(object, 0, StarFallSeconds))
        .Join(Tweens::Scale(object, 1, StarFallSeconds).From(StarFallScale))
        .Join(Tweens::Fade(*star, 1, StarFadeSeconds));
    // The shine returns only after the whole sequence, when the star is in place.
    star->Self().Child(0).SetActive(true);
}

}  // namespace

void WinPopup::Describe(Type<WinPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_starGroups", &WinPopup::_starGroups).Required();
    type.Field("_continuesButton", &WinPopup::_continuesButton).Required();
    type.Field("_watchAdButton", &WinPopup::_watchAdButton).Required();
    type.Field("_homeButton", &WinPopup::_homeButton).Required();
    type.Field("_cityButton", &WinPopup::_cityButton).Required();
    type.Field("_coinViewGroup", &WinPopup::_coinViewGroup).Required();
    type.Field("_coinText", &WinPopup::_coinText).Required();
    type.Field("_coinByAdText", &WinPopup::_coinByAdText).Required();
    type.Field("_watchAdCoinClaimText", &WinPopup::_watchAdCoinClaimText).Required();
    type.Field("_starDefaultSprite", &WinPopup::_starDefaultSprite).Required();
    type.Field("_hightlightMeterRewards", &WinPopup::_hightlightMeterRewards);
    type.Field("_speedometerNeedle", &WinPopup::_speedometerNeedle).Required();
    type.Field("_content", &WinPopup::_content).Required();
    type.Field("_meter", &WinPopup::_meter).Required();
    type.Field("_watchAdCoinClaimController", &WinPopup::_watchAdCoinClaimController).Required();
    type.Field("_baseRewardRow", &WinPopup::_baseRewardRow).Required();
    type.Field("_targetImage", &WinPopup::_targetImage).Required();
    type.Field("_coinItemVFX", &WinPopup::_coinItemVFX).Required();
    type.Field("_coinImageParent", &WinPopup::_coinImageParent).Required();
    type.Field("_randomRect", &WinPopup::_randomRect).Required();
    type.Field("_randomRect2", &WinPopup::_randomRect2).Required();
    type.Field("_loadingIndicator", &WinPopup::_loadingIndicator);
    type.Rule(
        "_hightlightMeterRewards", "needs one image for each of the five zones",
        [](const WinPopup& popup) { return popup._hightlightMeterRewards.size() == Multipliers.size(); });
    type.Rule("_starGroups", "each star needs a child, its shine", [](const WinPopup& popup) {
        return std::ranges::all_of(
            popup._starGroups, [](const Ref<Image>& star) { return star && star->Self().ChildCount() > 0; });
    });
    type.Rule("_homeButton", "needs a CanvasGroup to fade in by", [](const WinPopup& popup) {
        return popup._homeButton && popup._homeButton->Self().Find<CanvasGroup>();
    });
}

// Opening and closing.

void WinPopup::OnCreate() {
    // Measured once, and handed to each coin flight as the target's size at rest.
    _targetRectOriginalSize = _targetImage->Self().GetRect().SizeDelta();
    _continuesButton->OnClick.Add(*this, &WinPopup::OnContinuesButtonClick);
    _watchAdButton->OnClick.Add(*this, &WinPopup::OnWatchAdButtonClick);
    _homeButton->OnClick.Add(*this, &WinPopup::OnHomeButtonClick);
    _cityButton->OnClick.Add(*this, &WinPopup::OnCityButtonClick);
}

void WinPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // A new opening starts with nothing credited. Left at an earlier total, it would make
    // `WriteData` hold back some or all of the next reward.
    _credited = 0;
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    ShowMediumRectangleWhileOpen(*this, "popup_setting");
    // These two stay hidden until `FadeInCorners`. The lines after them undo what an earlier bonus
    // claim, a missing ad or a chosen way left hidden or disabled.
    _homeButton->Self().SetActive(false);
    _coinViewGroup->Self().SetActive(false);
    _baseRewardRow->SetActive(true);
    _watchAdCoinClaimController->Self().SetActive(false);
    _meter->SetActive(true);
    _watchAdButton->SetInteractable(true);
    GetCanvasGroup().SetInteractable(true);
}

void WinPopup::OnClose() {
    BasePopup::OnClose();
    Settle();
}

void WinPopup::OnDestroy() {
    Settle();
}

// An app that is out of sight can be killed without another word.
void WinPopup::OnAppPause(bool isPaused) {
    // Credits without ending the show: `_isWon` stays set, and a later choice finds the base
    // reward in `_credited` and adds only what goes beyond it.
    if (isPaused && _isWon) WriteData(_coinReward);
}

void WinPopup::Settle() {
    _tween.Kill();
    // Clearing the flag as it is read lets `OnClose` and `OnDestroy` both come here. After a bonus
    // of 500, asking for the base 50 adds nothing.
    if (std::exchange(_isWon, false)) WriteData(_coinReward);
    // Comes after the crediting, so that coins granted just above are shown too. Without a flight
    // to carry them, this is what brings them to the counter.
    _payout.Reveal();
}

// The show.

void WinPopup::Init(int star) {
    _isWon = true;
    // Must be set before `SwingNeedle`, which at once writes the ad's amount from it.
    _coinReward = RewardFor(star);
    _coinText->SetText(Plus(_coinReward));
    SwingNeedle();
    ResetStars();
    Run(Reveal(star));
}

int WinPopup::ZoneAt(float degrees) {
    // Counts the edges that lie above the angle. 30 degrees is below 58 only, giving zone 1 and
    // times 5; 0 is below 58 and 22, giving zone 2 and times 10; -72 is below all four, giving
    // zone 4. An angle equal to an edge belongs to the zone on its left.
    return static_cast<int>(std::ranges::count_if(ZoneEdges, [&](float edge) { return degrees < edge; }));
}

int WinPopup::CurrentBonusCoin() const {
    // With two stars and the needle in zone 1 this is 40 * 5 = 200, the whole amount and not an
    // addition to the base.
    return _coinReward * Multipliers.at(static_cast<size_t>(_currentBonusIndex));
}

void WinPopup::SwingNeedle() {
    // Places the needle before the tween's first step, so that zone, highlight and text agree from
    // the start.
    SetNeedle(NeedleReach);
    // Linear easing gives 144 degrees a second, so a zone's chance follows its width: the middle
    // one, 47 of 144 degrees, holds the needle for about a third of each sweep.
    _tween =
        Tweens::Value(*this, NeedleReach, -NeedleReach, SweepSeconds, [this](float to) { SetNeedle(to); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, LoopType::BackAndForth);
}

void WinPopup::SetNeedle(float degrees) {
    _speedometerNeedle->SetLocalAngle(degrees);
    // The index is set before the highlights and the text, which both read it.
    _currentBonusIndex = ZoneAt(degrees);
    for (int zone = 0; const Ref<Image>& highlight : _hightlightMeterRewards)
        highlight->SetEnabled(zone++ == _currentBonusIndex);
    _coinByAdText->SetText(Plus(CurrentBonusCoin()));
}

void WinPopup::ResetStars() {
    for (const Ref<Image>& star : _starGroups) {
        Object& object = star->Self();
        // A tween left from an earlier show would go on moving the star after this reset.
        Tweens::Kill(object);
        object.SetActive(false);
        object.SetLocalPosition(Vec3(object.LocalPosition().x, StarFallHeight, 0));
        star->SetSprite(_starDefaultSprite);
        star->SetNativeSize();
        star->SetAlpha(0);
    }
}

Task<> WinPopup::Reveal(int star) {
    // The player may be on the way to the next level before the last star has landed.
    const Asset<LevelDataConfig> level = LevelManager::I().CurrentConfig();
    // Sends the event when the coroutine ends, also if it is dropped during a wait, since its
    // locals are destroyed then. `level` is declared first, and so outlives the guard that refers
    // to it.
    const ScopeGuard report([&] {
        if (!level) return;
        Service<Platform::Attribution>().SendEvent(
            "af_level_achieved",
            {{"af_level", std::to_string(level->ID)}, {"af_score", std::to_string(star)}});
    });

    _content->SetActive(false);
    co_await DelayRealtime(StarPlacesDelay);
    _content->SetActive(true);
    co_await DelayRealtime(FirstStarDelay);
    FadeInCorners();
    // Stops at the stars that the popup has, even if `star` is higher. For three, the first starts
    // to fall after 1.25 seconds, and the last lands at about 2.55: three falls of 0.3 with two
    // gaps of 0.2.
    for (int i = 0; i < star && i < std::ssize(_starGroups); ++i) {
        co_await LandStar(_starGroups[static_cast<size_t>(i)]);
        co_await DelayRealtime(StarInterval);
    }
}

void WinPopup::FadeInCorners() {
    CanvasGroup& home = _homeButton->Sibling<CanvasGroup>();
    for (CanvasGroup* group : {&home, _coinViewGroup.Get()}) {
        group->Self().SetActive(true);
        Tweens::Fade(*group, 1, CornersFadeSeconds).From(0.f);
    }
}

// The ways on.

void WinPopup::OnContinuesButtonClick() {
    ChooseWay();
    Run(Continue());
}

void WinPopup::OnWatchAdButtonClick() {
    if (IsRewardedAdReady()) {
        // The base reward is credited before the ad starts, so the player keeps it even if the
        // ad's callback never comes.
        ChooseWay();
        ShowRewardedAd(*this, ContinuePlacement, [this] {
            // The needle has stood still since `ChooseWay`, so this is the amount that was shown
            // at the press. With 50 credited and a zone of times 10, it adds 450.
            WriteData(CurrentBonusCoin());
            Run(ClaimBonus(std::move(_payout)));
        });
        return;
    }
    SoundManager::I().PlaySFX("Sfx-Click");
    // No way has been chosen yet: nothing is credited, and the other buttons still work.
    _tween.Kill();
    _watchAdButton->SetInteractable(false);
    ShowAdNotReadyNotice(true);
}

void WinPopup::OnHomeButtonClick() {
    ChooseWay();
    // `Settle` puts the coins on the counter here, as this way has no coin flight.
    CloseSelf();
    GeneralGameManager::I().BackToLevelSelection("popup_lose_level_selection", false);
}

void WinPopup::OnCityButtonClick() {
    ChooseWay();
    CloseSelf();
    CityPopupParams cities;
    // Called long after this popup has closed, hence the check that it still exists.
    cities.playLevel = WhileAlive(*this, [this](int levelID) { PlayLevel(levelID); });
    cities.close = [] {
        UIManager::I().Close(Define::UIName::CITY_POPUP);
        LevelTransition::Show(Define::SceneName::LEVEL_SELECTION_SCENE, LevelTransition::Onward);
    };
    UIManager::I().Open(Define::UIName::CITY_POPUP, cities);
}

// The city popup stays open for this, so it goes with the win popup, whichever is still open.
void WinPopup::PlayLevel(int levelID) {
    GeneralGameManager::I().GotoLevel(levelID, ContinuePlacement, WhileAlive(*this, [this] {
                                          UIManager::I().Close(Define::UIName::CITY_POPUP);
                                          // The popup has normally closed on the way to the city,
                                          // so it is closed here only if still active.
                                          if (Self().IsActive()) CloseSelf();
                                      }));
}

void WinPopup::ChooseWay() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // Freezes `_currentBonusIndex` too, on which the ad's payment relies.
    _tween.Kill();
    GetCanvasGroup().SetInteractable(false);
    WriteData(_coinReward);
}

void WinPopup::WriteData(int amount) {
    if (amount <= _credited) return;
    // Grants only the difference and raises `_credited` in the same step: from 50 to 200 it adds
    // 150. A lower or equal amount has already returned, so the total never falls.
    _payout.Add(Payout::Grant({{Goods::Coin, amount - std::exchange(_credited, amount)}}));
}

Task<> WinPopup::DoClaim() {
    // Moves the payout into the flight, so `Settle` has no claim on these coins if the popup
    // closes meanwhile.
    return FlyCoins({.icon = _coinItemVFX,
                     .parent = _coinImageParent->Self(),
                     .start = _coinImageParent,
                     .through = {_randomRect, _randomRect2},
                     .target = _targetImage,
                     .onAllLaunched = [] { SoundManager::I().PlaySFX("Sfx-Coin"); }},
                    _targetRectOriginalSize, std::move(_payout));
}

Task<> WinPopup::Continue() {
    co_await DoClaim();
    // Leaves the counter in view for half a second after the coins, before the ad covers it. The
    // next level waits for the ad's callback.
    co_await Delay(ContinueDelay);
    if (_loadingIndicator) _loadingIndicator->SetActive(true);
    Logistic::MAXIntegration::I().ShowAd("popup_lose_open", Logistic::AdType::Interstitial, {},
                                         WhileAlive(*this, [this] { GoOn(); }));
}

// Owns the bonus by value, since the claim outlasts the callback that started it. The amount shown
// equals the amount paid, as the needle no longer moves.
Task<> WinPopup::ClaimBonus(Payout bonus) {
    _watchAdCoinClaimController->Init();
    _watchAdCoinClaimController->Self().SetActive(true);
    _watchAdCoinClaimText->SetText(Plus(CurrentBonusCoin()));
    _baseRewardRow->SetActive(false);
    _meter->SetActive(false);
    co_await _watchAdCoinClaimController->Claim(std::move(bonus), BonusDelay);
    GoOn();
}

void WinPopup::GoOn() {
    // Closing first runs `Settle` while the won level is still the current one.
    CloseSelf();
    GeneralGameManager::I().GotoNextLevel(ContinuePlacement, false);
}

}  // namespace Qelta::Game
