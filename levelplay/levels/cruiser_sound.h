#pragma once

#include "engine/audio/playback.h"
#include "framework/prelude.h"

namespace Orbkit {
class SoundSO;
}

namespace Assets::Game::Levels::CruiserandInsland::Scripts {

using namespace Engine;

/// A sound of the cruise and the island, after a delay of real time at each enabling: once every `delay`
/// seconds, or looping.
class PlaySound final : public Component {
public:
    static void Describe(Type<PlaySound>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Task<> Play();

    Asset<Orbkit::SoundSO> sfx;
    bool isLoop = false;  // not used: `willDelayWhenLoop` decides
    int delay = 0;        // whole seconds of real time
    bool willDelayWhenLoop = false;
    bool playWhenEnable = true;
    bool stopWhenDisable = true;
    Playback audioSource;
    Job _cancellationTokenSource;
};

}  // namespace Assets::Game::Levels::CruiserandInsland::Scripts
