/*
 * Drives three decorations by tweens and tasks, and lets a transition's picture be switched off by
 * name. The fade is handed to an endless tween at the start and needs no more care. The slide is a
 * task that repeats a hidden pause and a visible move until it is disabled. The flash runs once
 * per enabling and swaps the sprite's material for a moment beside a burst of particles.
 */
#include "levelplay/levels/decorations.h"

#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/util/delayed_invoke.h"

namespace Assets::Game::Levels::Common::Scripts {
namespace {

constexpr float BurstSeconds = 3;  // of game time
constexpr double FlashRealSeconds = 1;

}  // namespace

void TransitionEffect::Describe(Type<TransitionEffect>& type) {
    type.Operation("Disable", &TransitionEffect::Disable);
}

// Fading.

void SelfFade::Describe(Type<SelfFade>& type) {
    type.Field("_startColor", &SelfFade::_startColor);
    type.Field("_endColor", &SelfFade::_endColor);
    type.Field("_duration", &SelfFade::_duration).Positive();
    type.Field("_ease", &SelfFade::_ease);
    type.Field("_loop", &SelfFade::_loop);
    type.Field("_loopType", &SelfFade::_loopType);
    type.Requires<SpriteRenderer>();
}

void SelfFade::OnStart() {
    auto& sprite = Sibling<SpriteRenderer>();
    // Set before the tween is made, so that the fade runs from this colour and not from the one in
    // the scene.
    sprite.SetColor(_startColor);
    Tweens::Tint(sprite, _endColor, _duration).SetEase(_ease).SetLoops(Tween::Endless, _loopType);
}

// Sliding in.

void SelfMove::Describe(Type<SelfMove>& type) {
    type.Field("_startPosition", &SelfMove::_startPosition);
    type.Field("_endPosition", &SelfMove::_endPosition);
    type.Field("_time", &SelfMove::_time).Positive();
    type.Field("_minDelay", &SelfMove::_minDelay);
    type.Field("_maxDelay", &SelfMove::_maxDelay);
    type.Field("ease", &SelfMove::ease);
    type.Field("loop", &SelfMove::loop);
    type.Field("loopType", &SelfMove::loopType);
    type.Rule("", "needs a child to show", [](const SelfMove& move) { return move.Self().ChildCount() > 0; });
    // Keeps 0 <= `_minDelay` <= `_maxDelay`; equal values give a fixed pause.
    type.Rule("_maxDelay", "must not be below _minDelay",
              [](const SelfMove& move) { return move._maxDelay >= move._minDelay && move._minDelay >= 0; });
}

void SelfMove::OnStart() {
    _child = Self().Child(0);
    // Only the child is hidden. Switching off this object would disable the component too, and
    // OnDisable ends the cycle.
    _child->SetActive(false);
    _cancellationTokenSource = RunTask(Cycle());
}

Task<> SelfMove::Cycle() {
    for (;;) {
        _child->SetActive(false);
        // Cut to whole milliseconds: 1.2345 seconds become 1234, and the wait is 1.234 seconds.
        const auto pause = static_cast<int>(Random().Range(_minDelay, _maxDelay) * 1000);
        co_await DelayRealtime(pause / 1000.0);
        _child->SetActive(true);
        // There is no wait between showing the child and this jump, so it is not seen at the end
        // of the last slide.
        Self().SetPosition(_startPosition);
        // The next pause starts only after the slide. With delays of 1 to 3 seconds and a `_time`
        // of 2, a round takes 3 to 5 seconds.
        co_await Tweens::Move(Self(), _endPosition, _time).SetEase(ease);
    }
}

void SelfMove::OnDisable() {
    // The tween and the task are separate: one moves the object, the other would begin the next
    // round.
    Tweens::Kill(Self());
    _cancellationTokenSource.Cancel();
}

// Flashing.

void SelfPlayFx::Describe(Type<SelfPlayFx>& type) {
    type.Field("rainbowMaterial", &SelfPlayFx::rainbowMaterial).Required();
    type.Field("snapVFX", &SelfPlayFx::snapVFX).Required();
    type.Requires<SpriteRenderer>();
}

void SelfPlayFx::OnEnable() {
    RunTask(Flash());
}

Task<> SelfPlayFx::Flash() {
    auto& sprite = Sibling<SpriteRenderer>();
    _cache = sprite.GetMaterial();
    const Ref burst(snapVFX.Instantiate());
    burst->Play();
    // The burst outlives the flash: it is stopped after 1 second and removed after 3, which leaves
    // its last particles some 2 seconds at normal game speed. The Ref is tested because the burst
    // may be gone by then.
    Orbkit::InvokeDelay(*this, BurstSeconds, [burst] {
        if (burst) burst->Self().Destroy();
    });
    sprite.SetMaterial(rainbowMaterial);

    // Real time, so the sprite gets its own material back even while game time stands still.
    co_await DelayRealtime(FlashRealSeconds);
    sprite.SetMaterial(_cache);
    if (burst) burst->Stop();
}

}  // namespace Assets::Game::Levels::Common::Scripts
