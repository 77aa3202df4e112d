/*
 * Puts a sprite in its starting colour and returns the delayed tint to the caller.
 */
#include "gameplay/fades/sprite_fade_data.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void SpriteFadeData::Describe(Type<SpriteFadeData>& type) {
    type.Field("target", &SpriteFadeData::target).Required();
    type.Field("fromColor", &SpriteFadeData::fromColor);
    type.Field("toColor", &SpriteFadeData::toColor);
    type.Field("delay", &SpriteFadeData::delay);
    type.Field("fadeDuration", &SpriteFadeData::fadeDuration);
}

void PlayFadeSound(const Asset<SoundSO>& sound) {
    if (sound) sound->PlaySFX();
}

Tween FadeOne(SpriteFadeData& entry, bool activateTarget) {
    // A missing target counts as complete at once; for a live one this clears the result of an
    // earlier run.
    entry.isComplete = !entry.target;
    if (!entry.target) return {};
    SpriteRenderer& target = *entry.target;
    if (activateTarget) target.Self().SetActive(true);
    // Set before the delay, not after it: by default the sprite shows `fromColor` for 0.5 s, then
    // takes 1.2 s to reach `toColor`.
    target.SetColor(entry.fromColor);
    return Tweens::Tint(target, entry.toColor, entry.fadeDuration)
        .SetDelay(entry.delay)
        .SetId(target.Self().Name());
}

}  // namespace Qelta::Template::Organization
