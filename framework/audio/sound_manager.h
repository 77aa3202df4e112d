#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/audio/sound_so.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"

namespace Engine {
struct AudioGroup;
}

namespace Orbkit {

struct SoundSettings {
    static void Describe(Type<SoundSettings>& type);

    bool musicStatus = true;
    bool sfxStatus = true;
    float musicVolume = 1;
    float sfxVolume = 1;
};

/// Plays music on one voice and effects on a fixed few, at the volumes that the player has chosen.
/// An identifier that isn't registered plays nothing.
class SoundManager final : public SingletonMono<SoundManager>, public Saveable<SoundSettings> {
public:
    using SaveData = SoundSettings;

    /// The names of the mixer's two volumes.
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr std::string_view SFX_VOLUME_KEY = "SFXVolume";

    static inline Event<float> OnMusicVolumeChanged;
    static inline Event<float> OnSfxVolumeChanged;
    static inline Event<bool> OnMusicStatusChanged;
    static inline Event<bool> OnSfxStatusChanged;

    static void Describe(Type<SoundManager>& type);

    /// Music that is playing already goes on as it is.
    void PlayMusic(std::string_view identifier, const SoundOptions& options = {});
    void PlayMusic(const SoundSO& sound, const SoundOptions& options = {});
    void StopMusic(float fadeTime = 0);
    /// Holds the music, and mutes the effects that are playing.
    void PauseMusic();
    void ResumeMusic();

    /// If every voice is busy, the effect is dropped and the result is empty.
    Playback PlaySFX(std::string_view identifier, const SoundOptions& options = {});
    Playback PlaySFX(const SoundSO& sound, const SoundOptions& options = {});
    /// Plays a bare clip. Its voice stays in `group` afterwards.
    void PlaySFX(Asset<AudioClip> clip, const AudioGroup& group, float volume = 1, float pitch = 1,
                 bool ignoreListnerPause = false, bool ignoreLisnerVolume = false);
    void StopSFX(std::string_view identifier);
    void StopSFX(const SoundSO& sound);
    void StopSFX(const Asset<AudioClip>& clip);
    void StopAllSFX(bool onlyLoopSfx = false);
    /// The first effect voice that is free, or null.
    AudioVoice* TryGetAudioSource() const;

    /// Registers the sounds whose identifiers are new.
    void Cache(const std::vector<Asset<SoundSO>>& sounds);
    void ClearCache(const std::vector<Asset<SoundSO>>& sounds);

    /// Switched off, sounds go on playing unheard.
    bool MusicStatus() const { return Data().musicStatus; }
    void SetMusicStatus(bool isOn);
    bool SFXStatus() const { return Data().sfxStatus; }
    void SetSFXStatus(bool isOn);
    /// From 0 to 1.
    float MusicVolume() const { return Data().musicVolume; }
    void SetMusicVolume(float volume);
    float SFXVolume() const { return Data().sfxVolume; }
    void SetSFXVolume(float volume);

    std::string SaveKey() const override { return "SoundManager"; }
    void SetData(const std::string& data) override;

private:
    void OnCreate() override;
    void OnStart() override;

    AudioVoice& AddVoice(std::string_view volumeKey);
    const SoundSO* Registered(std::string_view identifier) const;
    template <class T>
    void ChangeSetting(T SaveData::* setting, T value, const Event<T>& onChanged);
    void ApplyMixerVolumes() const;

    int _sfxAudioSourceCount = 10;
    std::vector<Asset<SoundSO>> _cachedSoundSOs;
    Ref<AudioVoice> _musicAudioSource;
    std::vector<Ref<AudioVoice>> _sfxAudioSources;
    std::map<std::string, Asset<SoundSO>, std::less<>> _identifierSoundSODict;
};

}  // namespace Orbkit
