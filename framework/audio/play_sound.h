#pragma once

#include "framework/audio/sound_so.h"

namespace Orbkit {

/// Plays an effect when its object is created, or each time that it is enabled.
class PlaySound final : public Component {
public:
    static void Describe(Type<PlaySound>& type);

    void ForceStopSfx();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ForceStopSfx(); }

    void Play();

    Asset<SoundSO> sfx;
    bool isLoop = false;
    int delayFrame = 0;
    bool playWhenEnable = false;
    bool stopWhenDisable = false;
    Playback audioSource;
};

}  // namespace Orbkit
