#pragma once

#include <optional>

#include "engine/audio/playback.h"
#include "framework/prelude.h"

namespace Engine {
class AudioClip;
}

namespace Orbkit {

/// How a sound is played this once: `sound->PlaySFX({.loop = true})`.
struct SoundOptions {
    std::optional<bool> loop{};  ///< left out, music loops and an effect doesn't
    float volumeScale = 1;
    float pitchScale = 1;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0;  ///< seconds of game time to fade in
};

/// A clip with the name, the volume and the pitch that the designer gave it.
class SoundSO final : public AssetBase, public std::enable_shared_from_this<SoundSO> {
public:
    static void Describe(Type<SoundSO>& type);

    /// The result is empty if every voice is busy.
    Playback PlaySFX(const SoundOptions& options = {}) const;
    void PlayMusic(const SoundOptions& options = {}) const;

    /// Lets the sound manager play it by its identifier, or no longer.
    void Cache();
    void ClearCache();

    std::string identifier;
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
};

}  // namespace Orbkit
