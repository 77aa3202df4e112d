#pragma once

#include "engine/tween/tween.h"
#include "gameplay/steps/state.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// The base of the steps that play a little scene by themselves. Each visit lays out a new sequence, whose
/// times count from the step's entry, and moves the script on when it ends. A sequence isn't stopped when
/// its step is left: its tweens run to their end, and only the move is dropped.
class ScriptedStep : public Game::State {
protected:
    /// Prepares the objects at once, and lays out the sequence.
    virtual void Compose(const Sequence& sequence) = 0;
    virtual bool MovesOn() const { return true; }

    /// Plays the sound, if there is one, at that time of the sequence.
    static void PlayAt(const Sequence& sequence, float at, const Asset<SoundSO>& sound);

    Sequence _sequence;

private:
    void OnEnable() final;
};

}  // namespace Qelta::Template::Organization
