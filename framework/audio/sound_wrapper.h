#pragma once

#include "framework/audio/sound_so.h"

namespace Orbkit {

/// A sound with preset options, for action lists and animation events to play.
class SoundWrapper final : public Component {
public:
    static void Describe(Type<SoundWrapper>& type);

    const Asset<SoundSO>& GetSoundSO() const { return _soundSO; }

    void Cache() { _soundSO->Cache(); }
    void ClearCache() { _soundSO->ClearCache(); }
    void PlayMusic() { _soundSO->PlayMusic(Options()); }
    Playback PlaySFX() { return _soundSO->PlaySFX(Options()); }

private:
    SoundOptions Options() const;

    Asset<SoundSO> _soundSO;
    bool loop = false;
    float volumeScale = 1;
    float pitchScale = 1;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0;
};

}  // namespace Orbkit
