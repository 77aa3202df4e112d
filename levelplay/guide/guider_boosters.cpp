// The guide's parts on the three boosters, each shown, explained and then awaited until it is used, and the
// closing words after the freeze.

#include "engine/draw/camera.h"
#include "engine/tween/tweens.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "levelplay/boosters/compass_item.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "levelplay/boosters/hint_item.h"
#include "levelplay/flow/general_game_manager.h"
#include "levelplay/guide/guider.h"
#include "levelplay/guide/guider_presentation.h"
#include "services/analytics/firebase_common_event.h"
#include "shell/claim/goods.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

using namespace GuiderPresentation;

namespace {

constexpr double RevealDelay = 0.5;
constexpr float FadeSeconds = 0.5f;

Goods GoodsOf(const BaseItem& booster) {
    switch (booster.GetItemType()) {
        case ItemType::Hint: return Goods::Hint;
        case ItemType::Compass: return Goods::Compass;
        case ItemType::FreezeTimer: break;
    }
    return Goods::FreezeTimer;
}

void AddTutorialStep() {
    UserData::I().SetTutorialStep(UserData::I().TutorialStep() + 1);
}

void PauseCountdown(bool isPaused) {
    TimeManager::I().PauseTimer(isPaused);
}

}  // namespace

template <class T>
T& Guider::FindBooster() const {
    for (const Ref<BaseItem>& booster : _items) {
        if (auto* found = dynamic_cast<T*>(booster.Get())) return *found;
    }
    throw std::runtime_error("the in-level menu has no such booster");
}

void Guider::Reveal(BaseItem& booster) {
    GroupOf(booster)->SetAlpha(0);
    booster.Self().SetActive(true);
    booster.Lock(true);
    // The lesson waits for a use, so there must be one to use: the shop isn't open to a new player yet.
    if (BalanceOf(GoodsOf(booster)) <= 0) SetBalanceOf(GoodsOf(booster), 1);
}

Task<> Guider::FadeBooster(BaseItem& booster, float alpha, bool wait) {
    CanvasGroup* group = GroupOf(booster);
    if (!group) co_return;
    Tweens::Kill(*group);
    Tween fade = Tweens::Fade(*group, alpha, FadeSeconds);
    if (wait) co_await fade;
}

Task<> Guider::Spotlight(const BaseItem& booster) {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 point = camera->ScreenToWorldPoint(Vec2(booster.Self().Position()));
        _highlightMaskTransform->SetPosition(Vec3(Vec2(point), 0));
    }
    co_await Dim(FramesBooster, DimSeconds, true);
}

void Guider::Release() {
    SetToolEnable(true);
    SetEnablePackageBox(true);
    PauseCountdown(false);
}

// The hint.

bool Guider::IsDue2() const {
    if (!_isEnableTutorialPhrase2 || !(_isStartTutorialPhrase2 || _throwItemCount >= ThrowsBeforeHint))
        return false;
    // Once its part has begun, the bulb is shown: a later throw (things that were still in the air) must not
    // begin it again. And a hint that found nothing to show would leave the player waiting behind the
    // blocker.
    HintItem& hint = FindBooster<HintItem>();
    return !hint.Self().IsActive() && hint.HasWork();
}

Task<> Guider::StartTutorialPhrase2() {
    _talk.Cancel();
    // A part that can't be shown leaves the scene free: the player would otherwise wait behind the blocker.
    bool isShown = false;
    const ScopeGuard release([this, &isShown] {
        if (!isShown) Release();
    });
    PauseCountdown(true);
    HintItem& hint = FindBooster<HintItem>();
    if (!GroupOf(hint) || hint.Self().IsActive()) co_return;
    Reveal(hint);

    co_await Delay(RevealDelay);
    co_await SlideIn();
    ClearText();
    co_await BubbleIn();
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_2_STEP_1", GuideSfxKey::Guide6);
    co_await FadeBooster(hint, 1, true);
    co_await Spotlight(hint);
    hint.Lock(false);
    _awaited = hint;
    isShown = true;
    _isFinishTutorialPhrase2 = true;
    Report(Logistic::FirebaseCommonEvent::CHECK_POINT_3, 3);
}

void Guider::OnHinted(Hintable& /*item*/) {
    if (!_isFinishTutorialPhrase2 || !_isEnableTutorialPhrase2) return;
    _isFinishTutorialPhrase2 = false;
    _isEnableTutorialPhrase2 = false;
    _awaited = {};
    AddTutorialStep();
    Run(EndHinted());
}

Task<> Guider::EndHinted() {
    co_await EndTutorialPhrase2();
    SetEnablePackageBox(true);
    SetToolEnable(true);
}

Task<> Guider::EndTutorialPhrase2() {
    HintItem& hint = FindBooster<HintItem>();
    if (GroupOf(hint)) {
        hint.Lock(true);
        Run(FadeBooster(hint, 0, false));
    }
    _highlightMaskTransform->SetLocalScale(ClearScreen);
    co_await BubbleOut();
    co_await SlideOut();
    _isStartTutorialPhrase3 = true;
    PauseCountdown(false);
}

// The compass.

Task<> Guider::StartTutorialPhrase3() {
    _talk.Cancel();
    // A part that can't be shown leaves the scene free: the player would otherwise wait behind the blocker.
    bool isShown = false;
    const ScopeGuard release([this, &isShown] {
        if (!isShown) Release();
    });
    SetEnablePackageBox(false);
    PauseCountdown(true);
    CompassItem& compass = FindBooster<CompassItem>();
    if (!GroupOf(compass)) co_return;
    Reveal(compass);
    compass.OnUsed.Remove(*this);
    compass.OnUsed.Add(*this, &Guider::OnCompassUsed);

    co_await Delay(RevealDelay);
    co_await SlideIn();
    ClearText();
    co_await BubbleIn();
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_3_STEP_1", GuideSfxKey::Guide5);
    co_await FadeBooster(compass, 1, true);
    co_await Spotlight(compass);
    compass.Lock(false);
    _awaited = compass;
    isShown = true;
}

void Guider::OnCompassUsed(Item& /*item*/) {
    if (std::exchange(_isFinishTutorialPhrase3, true)) return;
    _awaited = {};
    AddTutorialStep();
    Report(Logistic::FirebaseCommonEvent::CHECK_POINT_4, 4);
    Run(EndCompassUsed());
}

Task<> Guider::EndCompassUsed() {
    co_await EndTutorialPhrase3();
    SetToolEnable(true);
    SetEnablePackageBox(true);
}

Task<> Guider::EndTutorialPhrase3() {
    CompassItem& compass = FindBooster<CompassItem>();
    compass.OnUsed.Remove(*this);
    compass.Lock(true);
    Run(FadeBooster(compass, 0, false));
    _highlightMaskTransform->SetLocalScale(ClearScreen);
    co_await BubbleOut();
    co_await SlideOut();
    _isStartTutorialPhrase4 = true;
    PauseCountdown(false);
}

// The freeze.

Task<> Guider::StartTutorialPhrase4() {
    _talk.Cancel();
    // A part that can't be shown leaves the scene free: the player would otherwise wait behind the blocker.
    bool isShown = false;
    const ScopeGuard release([this, &isShown] {
        if (!isShown) Release();
    });
    FreezeTimerItem& freeze = FindBooster<FreezeTimerItem>();
    if (!GroupOf(freeze)) co_return;
    Reveal(freeze);
    freeze.OnUsed.Remove(*this);
    freeze.OnUsed.Add(*this, &Guider::OnFreezeTimerUsed);
    freeze.OnUseEnded.Remove(*this);
    freeze.OnUseEnded.Add(*this, &Guider::EndTutorial);

    co_await Delay(RevealDelay);
    co_await SlideIn();
    ClearText();
    co_await BubbleIn();
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_4_STEP_1", GuideSfxKey::Guide6);
    co_await FadeBooster(freeze, 1, true);
    co_await Spotlight(freeze);
    freeze.Lock(false);
    _awaited = freeze;
    isShown = true;
}

void Guider::OnFreezeTimerUsed() {
    if (std::exchange(_isFinishTutorialPhrase4, true)) return;
    _awaited = {};
    AddTutorialStep();
    Report(Logistic::FirebaseCommonEvent::CHECK_POINT_5, 5);
    Run(EndFreezeTimerUsed());
}

Task<> Guider::EndFreezeTimerUsed() {
    co_await EndTutorialPhrase4();
    SetToolEnable(true);
    SetEnablePackageBox(true);
}

Task<> Guider::EndTutorialPhrase4() {
    FreezeTimerItem& freeze = FindBooster<FreezeTimerItem>();
    freeze.OnUsed.Remove(*this);
    _highlightMaskTransform->SetLocalScale(ClearScreen);
    co_await BubbleOut();
    co_await SlideOut();
    for (const Ref<BaseItem>& booster : _items) {
        if (!booster || booster.Get() == &freeze) continue;
        booster->Lock(false);
        booster->Self().SetActive(true);
        Run(FadeBooster(*booster, 1, false));
    }
}

// The closing words, once the freeze is over.

void Guider::EndTutorial() {
    if (GeneralGameManager::I().CurGameState.Value() != EGameState::Playing) return;
    FindBooster<FreezeTimerItem>().OnUseEnded.Remove(*this);
    Run(SayGoodbye());
}

Task<> Guider::SayGoodbye() {
    co_await SlideIn();
    ClearText();
    co_await BubbleIn();
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_END_STEP_1", GuideSfxKey::Guide6);
    co_await Delay(ClosingPause);
    co_await PlayTypeEffect("STRING_TUTORIAL_PHASE_END_STEP_2", GuideSfxKey::Guide1);
    co_await Delay(ClosingPause);
    co_await BubbleOut();
    co_await SlideOut();
}

}  // namespace Qelta::Game
