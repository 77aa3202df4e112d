/*
 * Each enabling builds a fresh sequence, lets the subclass fill it, and ties its end to `Finish`
 * for this visit only.
 */
#include "gameplay/steps/scripted_step.h"

#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void ScriptedStep::OnEnable() {
    _sequence = Sequence(*this);
    Compose(_sequence);
    if (MovesOn()) _sequence.OnComplete(*this, ThisVisit([this] { Finish(); }));
}

void ScriptedStep::PlayAt(const Sequence& sequence, float at, const Asset<SoundSO>& sound) {
    // The sound is captured by value, as the call runs after `PlayAt` has returned.
    if (sound) sequence.CallAt(at, [sound] { sound->PlaySFX(); });
}

}  // namespace Qelta::Template::Organization
