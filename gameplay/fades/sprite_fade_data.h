#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// A sprite that is shown, set to one colour, and after its delay tinted to another.
struct SpriteFadeData {
    static void Describe(Type<SpriteFadeData>& type);

    Ref<SpriteRenderer> target;
    Color fromColor{1, 1, 1, 1};
    Color toColor{0, 0, 0, 0};
    float delay = 0.5f;  // seconds of game time
    float fadeDuration = 1.2f;
    bool isComplete = false;
};

void PlayFadeSound(const Asset<SoundSO>& sound);

/// Starts the entry's tint, named after its target's object; an empty tween if the target is gone.
Tween FadeOne(SpriteFadeData& entry, bool activateTarget = true);
/// Plays the sound, and starts each entry's tint, named after its target's object. New tints don't stop
/// those that run. What no longer exists is left out, and counts as complete.
template <class Entry>
std::vector<Tween> FadeEach(std::vector<Entry>& entries, const Asset<SoundSO>& sfxWhenStart) {
    PlayFadeSound(sfxWhenStart);
    std::vector<Tween> tweens;
    for (SpriteFadeData& entry : entries) tweens.push_back(FadeOne(entry));
    return tweens;
}

// The same records, for the classes of two other namespaces.

namespace Item {
struct SpriteFadeData : Organization::SpriteFadeData {};
}  // namespace Item

namespace Box {
struct SpriteFadeData : Organization::SpriteFadeData {};
}  // namespace Box

}  // namespace Qelta::Template::Organization
