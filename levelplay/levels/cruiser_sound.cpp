/*
 * Plays one sound effect from a task that starts when the component is enabled, if the fields ask
 * for it. The task waits out the delay, then starts either one endless loop or a new playback
 * after each wait. Its latest playback is kept so that disabling or destroying the component can
 * stop it.
 */
#include "levelplay/levels/cruiser_sound.h"

#include "framework/audio/sound_so.h"

namespace Assets::Game::Levels::CruiserandInsland::Scripts {

void PlaySound::Describe(Type<PlaySound>& type) {
    type.Name("CruiserandInsland.PlaySound");
    type.Field("sfx", &PlaySound::sfx).Required();
    type.Field("isLoop", &PlaySound::isLoop);
    type.Field("delay", &PlaySound::delay);
    type.Field("willDelayWhenLoop", &PlaySound::willDelayWhenLoop);
    type.Field("playWhenEnable", &PlaySound::playWhenEnable);
    type.Field("stopWhenDisable", &PlaySound::stopWhenDisable);
    type.Rule("delay", "must not be negative", [](const PlaySound& sound) { return sound.delay >= 0; });
}

void PlaySound::OnEnable() {
    if (playWhenEnable) _cancellationTokenSource = RunTask(Play());
}

Task<> PlaySound::Play() {
    for (;;) {
        co_await DelayRealtime(delay);
        if (!willDelayWhenLoop) {
            // The sound itself loops from here on, so the task has nothing left to do.
            audioSource = sfx->PlaySFX({.loop = true});
            co_return;
        }
        // Nothing waits for the sound to end: with a delay of 5 it starts at 5, 10 and 15 seconds.
        audioSource = sfx->PlaySFX();
    }
}

void PlaySound::OnDisable() {
    if (!stopWhenDisable) return;
    // The task goes first, so that no wait can end later and start the sound again.
    _cancellationTokenSource.Cancel();
    audioSource.Stop();
}

void PlaySound::OnDestroy() {
    // Needed when `stopWhenDisable` is off, since OnDisable then leaves the sound playing.
    audioSource.Stop();
}

}  // namespace Assets::Game::Levels::CruiserandInsland::Scripts
