/*
 * Plays an effect and keeps the latest playback so that it can be stopped. `OnCreate` plays only
 * if `playWhenEnable` is off, so the two callbacks never both start the sound.
 */
#include "framework/audio/play_sound.h"

#include "framework/util/delayed_invoke.h"

namespace Orbkit {

void PlaySound::Describe(Type<PlaySound>& type) {
    type.Field("sfx", &PlaySound::sfx).Required();
    type.Field("isLoop", &PlaySound::isLoop);
    type.Field("delayFrame", &PlaySound::delayFrame);
    type.Field("playWhenEnable", &PlaySound::playWhenEnable);
    type.Field("stopWhenDisable", &PlaySound::stopWhenDisable);
    type.Operation("ForceStopSfx", &PlaySound::ForceStopSfx);
}

void PlaySound::ForceStopSfx() {
    // Leaves an empty handle behind, so a later stop no longer refers to the old playback.
    std::exchange(audioSource, {}).Stop();
}

void PlaySound::OnCreate() {
    if (playWhenEnable) return;
    if (delayFrame > 0) {
        InvokeDelayFrame(*this, delayFrame, [this] { Play(); });
    } else {
        Play();
    }
}

void PlaySound::OnEnable() {
    if (playWhenEnable) Play();
}

void PlaySound::OnDisable() {
    if (stopWhenDisable) audioSource.Stop();
}

void PlaySound::Play() {
    if (isLoop) audioSource.Stop();  // or nothing could ever stop the earlier loop
    audioSource = sfx->PlaySFX({.loop = isLoop});
}

}  // namespace Orbkit
