/*
 * Takes each target from waiting through running to completed, with two flags on the target as its
 * state. `DoFadeTarget` starts the waiting ones, and the end of a tween leads to `Finish`, which
 * informs the subclass before outside listeners. `StopFade` turns running targets back into
 * waiting ones that remember the time left, so the next `DoFadeTarget` resumes them. `OnCreate`
 * has to come first, since it sets that time.
 */
#include "gameplay/fades/target_fader.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"

namespace Qelta::Template::Organization {

namespace {

void Pause(std::vector<TargetFader::FadeTarget>& targets) {
    for (TargetFader::FadeTarget& target : targets) {
        // Done before the skip below, because a completed target may have subtargets that still
        // run.
        Pause(target.SubTarget);
        if (!target.IsAnimRuned || target.IsCompleted) continue;
        target.Fade.Kill();
        target.IsAnimRuned = false;
        target.RemainTime -= static_cast<float>(Time().Now() - target.StartTimeFade);
    }
}

}  // namespace

void TargetFader::FadeTarget::Describe(Type<FadeTarget>& type) {
    type.Field("SpriteRenderer", &FadeTarget::SpriteRenderer).Required();
    type.Field("Delay", &FadeTarget::Delay);
    type.Field("Duration", &FadeTarget::Duration);
    type.Field("Mode", &FadeTarget::Mode);
    type.Field("SoundWhenBeginAnim", &FadeTarget::SoundWhenBeginAnim);
    type.Field("SoundWhenCompleted", &FadeTarget::SoundWhenCompleted);
    type.Field("SubTarget", &FadeTarget::SubTarget);
}

void TargetFader::FadeTarget::Init() {
    RemainTime = Duration + Delay;
    for (FadeTarget& target : SubTarget) target.Init();
}

void TargetFader::Describe(Type<TargetFader>& type) {
    type.Field("_isVibrationWhenFade", &TargetFader::_isVibrationWhenFade);
    type.Field("_sfx", &TargetFader::_sfx);
    type.Field("_delayBetweenPlaySfx", &TargetFader::_delayBetweenPlaySfx);
    type.Field("Targets", &TargetFader::_targets);
    type.Operation("StopFade", &TargetFader::StopFade);
}

void TargetFader::OnCreate() {
    for (FadeTarget& target : _targets) target.Init();
}

bool TargetFader::HasWaitingTarget() const {
    // Completed targets keep `IsAnimRuned` set, and a pause clears it only on unfinished ones, so
    // a cleared flag means waiting.
    return !std::ranges::all_of(_targets, &FadeTarget::IsAnimRuned);
}

bool TargetFader::DoFadeTarget(const Object* object) {
    if (!CanFade() || !Start(_targets, object)) return false;
    PlayFeedback();
    return true;
}

void TargetFader::StopFade() {
    Pause(_targets);
}

bool TargetFader::Start(std::vector<FadeTarget>& targets, const Object* object) {
    bool hasStarted = false;
    for (FadeTarget& target : targets) {
        if (!target.SpriteRenderer) continue;
        Object& faded = target.SpriteRenderer->Self();
        if (object && object != &faded) continue;

        if (target.IsCompleted) {
            hasStarted |= Start(target.SubTarget, nullptr);  // a pause may have caught those that take longer
        } else if (!target.IsAnimRuned && (!HookCheckDoFade || HookCheckDoFade(faded))) {
            Begin(target);
            hasStarted = true;
        }
    }
    return hasStarted;
}

void TargetFader::Begin(FadeTarget& target) {
    target.IsAnimRuned = true;
    if (target.SoundWhenBeginAnim) target.SoundWhenBeginAnim->PlaySFX();
    // Null lifts the filter, as subtargets may sit on other objects than the one asked for. The
    // hook still applies to them.
    Start(target.SubTarget, nullptr);

    target.StartTimeFade = Time().Now();
    const float owed = std::max(target.RemainTime, 0.f);
    // What is owed goes to the fade first and the rest is delay. With `Delay` 1 and `Duration` 2,
    // a pause after 0.5 s leaves 2.5: 0.5 of delay and 2 of fade. After 1.5 s it leaves 1.5, all
    // of it fade.
    const float duration = std::min(target.Duration, owed);
    target.Fade = Tweens::Fade(*target.SpriteRenderer, EndAlpha(target.Mode), duration)
                      .SetDelay(owed - duration)
                      .OnComplete(*this, [this, &target] { Finish(target); });
}

void TargetFader::Finish(FadeTarget& target) {
    // Set before the call below, since `FadeStatus` answers it by checking the flags of all
    // targets, this one included.
    target.IsCompleted = true;
    if (target.SoundWhenCompleted) target.SoundWhenCompleted->PlaySFX();
    OnTargetFinished();
    OnItemCompleted.Raise(target.SpriteRenderer->Self());
}

void TargetFader::PlayFeedback() {
    if (_isVibrationWhenFade) VibrationManager::I().Play(false, VibrationManager::EHapticType::SoftImpact);
    // Limits how often the sound plays, not the fades: with a gap of 1, starts at 5.0, 5.4 and 6.2
    // s sound at 5.0 and 6.2.
    if (_sfx && Time().Now() - _timePlaySfx > _delayBetweenPlaySfx) {
        _sfx->PlaySFX();
        _timePlaySfx = Time().Now();
    }
}

}  // namespace Qelta::Template::Organization
