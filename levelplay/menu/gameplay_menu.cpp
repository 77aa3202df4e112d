/*
 * Shows the countdown, the boosters and the pause button over a level, and reacts to events of the
 * timer, the idle watch and the game state. Those events are bound once at creation, while the
 * freeze booster's are bound at each enabling. Two endless tweens, one for the hint slot and one
 * for the clock, are started and killed by these events, and each stop also restores the normal
 * look. StartLevel brings the one instance back to a neutral state between levels.
 */
#include "levelplay/menu/gameplay_menu.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "framework/util/game/curved_move_extensions.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "levelplay/boosters/item_factory.h"
#include "levelplay/flow/general_game_manager.h"
#include "levelplay/flow/idle_manager.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"

namespace Qelta::Game {
namespace {

constexpr float PulseSeconds = 0.8f;
constexpr float PulseScale = 1.12f;
constexpr float SnowSeconds = 1;
constexpr float SnowBow = -100;  // pixels to the left of its way

/// Plays a tween of half a pulse there and back, for ever.
Tween Pulse(Tween swell) {
    // A tween of 0.4 seconds thus gives a full pulse of 0.8, out and back.
    return swell.SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::BackAndForth);
}

Tween Swell(Object& object) {
    return Tweens::Scale(object, PulseScale, PulseSeconds / 2);
}

}  // namespace

void GameplayMenu::Describe(Type<GameplayMenu>& type) {
    type.Base<BaseUIView>();
    type.Field("_pauseButton", &GameplayMenu::_pauseButton).Required();
    type.Field("_pnlTimer", &GameplayMenu::_pnlTimer).Required();
    type.Field("_countdownText", &GameplayMenu::_countdownText).Required();
    type.Field("itemSlots", &GameplayMenu::itemSlots).Required();
    type.Field("_timerAnimator", &GameplayMenu::_timerAnimator).Required();
    type.Field("_warningGlow", &GameplayMenu::_warningGlow).Required();
    type.Field("_freezeTimerSnowVFX", &GameplayMenu::_freezeTimerSnowVFX).Required();
}

void GameplayMenu::OnCreate() {
    _pauseButton->OnClick.Add(*this, &GameplayMenu::OnPauseButtonClick);
    TimeManager::OnTimeAdded.Add(*this, &GameplayMenu::ShowCountdown);
    TimeManager::OnTimeChanged.Add(*this, &GameplayMenu::ShowCountdown);
    IdleManager::OnBeginIdle.Add(*this, &GameplayMenu::StartHintAnimation);
    IdleManager::OnEndIdle.Add(*this, &GameplayMenu::StopHintAnimation);
    GeneralGameManager::I().CurGameState.OnValueChanged.Add(*this, &GameplayMenu::ReactToState);
    GeneralGameManager::I().OnUseRemoveTimer.Add(*this, &GameplayMenu::StopClockAnimation);
    // Finds the freeze booster that OnEnable listens to, so it has to run before that.
    CreateBoosters();
}

void GameplayMenu::CreateBoosters() {
    for (const ItemType type : {ItemType::Hint, ItemType::Compass, ItemType::FreezeTimer}) {
        Object* slot = SlotOf(type);
        // A booster without a slot is left out. For the freeze timer this leaves
        // `_freezeTimerItem` empty, which is why its users test it first.
        if (!slot) continue;
        Object& booster = ItemFactory::Create(type, slot).Self();
        booster.SetLocalPosition(Vec3(0));
        booster.SetLocalEulerAngles(Vec3(0));
        if (type == ItemType::FreezeTimer) _freezeTimerItem = booster.Get<FreezeTimerItem>();
    }
}

Object* GameplayMenu::SlotOf(ItemType type) const {
    const auto index = static_cast<size_t>(type);
    // The slot list may be shorter than the enum: with two slots, a type of value 2 gives null
    // instead of reading past the end.
    return index < itemSlots.size() ? itemSlots[index].Get() : nullptr;
}

void GameplayMenu::OnEnable() {
    if (!_freezeTimerItem) return;
    _freezeTimerItem->OnUsed.WhileEnabled(*this, [this] { Run(FlySnowToCountdown()); });
    _freezeTimerItem->OnUseEnded.WhileEnabled(*this, [this] { _timerAnimator->SetTrigger(UnFreeze); });
}

void GameplayMenu::OnDisable() {
    StopHintAnimation();
    StopClockAnimation();
    _freezeTimerAudioSource.Stop();
}

void GameplayMenu::OnOpen(const ViewParam& param) {
    BaseUIView::OnOpen(param);
    _pnlTimer->SetActive(true);
    if (Object* slot = SlotOf(ItemType::FreezeTimer)) slot->SetActive(true);
    StartLevel();
}

void GameplayMenu::StartLevel() {
    // A snow flight left from the last level must end here, or it would set the freeze trigger
    // after the resets below.
    StopRoutines();
    StopHintAnimation();
    if (_freezeTimerItem) _freezeTimerItem->SetInteractable(true);
    // A trigger that the animator has not used yet stays set, and would fire in the new level.
    _timerAnimator->ResetTrigger(UnFreeze);
    _timerAnimator->ResetTrigger(IsFreeze);
    _timerAnimator->Play("Normal");
}

std::optional<Rect> GameplayMenu::GetSafeAreaWorldAnchor() const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    Rect free = Self().GetRect().WorldRect();
    // The view's rectangle is cut from below and above. With y from 0 to 1900, a booster whose top
    // is at 300 and a pause button whose bottom is at 1700, 300 to 1700 remains. Without the
    // booster the lower edge stays at 0.
    if (_freezeTimerItem) free.min.y = _freezeTimerItem->Self().GetRect().WorldRect().max.y;
    free.max.y = _pauseButton->Self().GetRect().WorldRect().min.y;
    return Rect{camera->ScreenToWorldPoint(free.min), camera->ScreenToWorldPoint(free.max)};
}

void GameplayMenu::OnPauseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // The level is already as good as won, so the click is heard but no pause opens.
    if (GeneralGameManager::I().CurGameState.Value() == EGameState::FreeTimeBeforeWin) return;
    UIManager::I().Open(Define::UIName::PAUSE_POPUP());
}

void GameplayMenu::ReactToState(EGameState state) {
    // These states end the play that both pulses belong to; any other state leaves them as they
    // are.
    if (state != EGameState::Lose && state != EGameState::Win && state != EGameState::FreeTimeBeforeWin)
        return;
    StopHintAnimation();
    StopClockAnimation();
}

void GameplayMenu::ShowCountdown() {
    // Once the timer has been removed, late time events must neither change the text nor start the
    // warning again.
    if (GeneralGameManager::I().RemoveTimerUsed) return;
    const float left = TimeManager::I().GetCurrentTime();
    // Cuts off the fraction and never goes below zero: 59.9 shows as 59 seconds, and -0.2 as 0.
    _countdownText->SetText(TimeFormatExt::ToMinSec(static_cast<int>(std::max(left, 0.f))));

    const float warningTime = GameConfig::I().GetFloatValue(GameConfigKey::WARNING_TIME);
    if (left > warningTime) {
        StopClockAnimation();
    } else if (left > warningTime - 1) {
        SoundManager::I().PlaySFX("Sfx-Warning");
        StartClockAnimation();
    }
}

Task<> GameplayMenu::FlySnowToCountdown() {
    _freezeTimerAudioSource = SoundManager::I().PlaySFX("Sfx-StopTime");
    Object& snow = _freezeTimerSnowVFX.Instantiate(&Self());
    // Removes the snow however the task ends, also when it is stopped in mid-flight. The Ref
    // covers snow that has already been destroyed.
    const ScopeGuard melt([flying = Ref(snow)] {
        if (flying) flying->Destroy();
    });
    // Placed before it is switched on, so that it first appears at the booster.
    snow.SetPosition(_freezeTimerItem->Self().Position());
    snow.SetActive(true);

    co_await DoMoveSlerp(snow, _timerAnimator->Self().Position(), SnowBow, SnowSeconds, Ease::OutQuad);
    // The clock freezes in the picture only when the snow has reached it.
    _timerAnimator->SetTrigger(IsFreeze);
}

void GameplayMenu::StartHintAnimation() {
    Object* slot = SlotOf(ItemType::Hint);
    // A second idle event must not put another pulse on top of the running one.
    if (slot && !_hintSequence.IsActive()) _hintSequence = Pulse(Swell(*slot));
}

void GameplayMenu::StopHintAnimation() {
    _hintSequence.Kill();
    // Killing the tween leaves the slot at whatever size it had, such as 1.06, so the scale is set
    // back by hand.
    if (Object* slot = SlotOf(ItemType::Hint)) slot->SetLocalScale(1);
}

void GameplayMenu::StartClockAnimation() {
    if (_clockSequence.IsActive()) return;
    // Both parts last 0.4 seconds, so the glow is brightest just when the panel is largest.
    _clockSequence = Pulse(
        Sequence(*this).Append(Swell(*_pnlTimer)).Join(Tweens::Fade(*_warningGlow, 1, PulseSeconds / 2)));
}

void GameplayMenu::StopClockAnimation() {
    _clockSequence.Kill();
    // The sequence can be killed halfway, so size and glow are reset even if no pulse was running.
    _pnlTimer->SetLocalScale(1);
    _warningGlow->SetAlpha(0);
}

}  // namespace Qelta::Game
