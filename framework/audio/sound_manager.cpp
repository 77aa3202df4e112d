/*
 * Plays sounds on voices made once in `OnCreate`: one for music and the others for effects, each
 * put in the mixer group of its volume. Callers pass a sound directly or an identifier, which
 * `Registered` looks up before the call goes on to the direct overload. The player's settings
 * reach the mixer as decibels through `ApplyMixerVolumes`, which runs a frame after the start, on
 * each change of a setting and when saved data is set.
 */
#include "framework/audio/sound_manager.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voice.h"

namespace Orbkit {
namespace {

float Decibels(bool isOn, float volume) {
    constexpr float Quietest = 0.0001f;  // -80 dB
    // A volume of 1 gives 0 dB and 0.5 about -6 dB. The lower limit is needed because the
    // logarithm of 0 is minus infinity; being switched off uses the same floor.
    return 20 * std::log10(isOn ? std::clamp(volume, Quietest, 1.f) : Quietest);
}

Playback Start(AudioVoice& voice, const SoundSO& sound, bool loop, const SoundOptions& options) {
    const float volume = sound.volume * options.volumeScale;
    const bool fadesIn = options.fadeTime > 0;
    const Playback playback = voice.Play(sound.clip, {.loop = loop,
                                                      .volume = fadesIn ? 0 : volume,
                                                      .pitch = sound.pitch * options.pitchScale,
                                                      .ignoresListenerPause = options.ignoreListnerPause,
                                                      .ignoresListenerVolume = options.ignoreLisnerVolume});
    // The voice has begun at volume 0, and rises from there to the level that it would otherwise
    // have had at once.
    if (fadesIn) voice.FadeTo(volume, options.fadeTime);
    return playback;
}

}  // namespace

void SoundSettings::Describe(Type<SoundSettings>& type) {
    type.Field("musicStatus", &SoundSettings::musicStatus);
    type.Field("sfxStatus", &SoundSettings::sfxStatus);
    type.Field("musicVolume", &SoundSettings::musicVolume);
    type.Field("sfxVolume", &SoundSettings::sfxVolume);
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("_sfxAudioSourceCount", &SoundManager::_sfxAudioSourceCount).Positive();
    type.Field("_cachedSoundSOs", &SoundManager::_cachedSoundSOs);
    type.Rule("_cachedSoundSOs", "each entry needs an identifier of its own",
              [](const SoundManager& manager) {
                  std::set<std::string_view> seen;
                  return std::ranges::all_of(manager._cachedSoundSOs, [&](const Asset<SoundSO>& sound) {
                      // An empty entry fails the rule too, and is caught before its identifier is
                      // read. `insert` reports false for an identifier already seen.
                      return sound && seen.insert(sound->identifier).second;
                  });
              });
}

void SoundManager::OnCreate() {
    SingletonMono::OnCreate();
    _musicAudioSource = AddVoice(MUSIC_VOLUME_KEY);
    // No voices are added later, so this count limits how many effects sound together: with 10, an
    // eleventh finds no voice.
    for (int i = 0; i < _sfxAudioSourceCount; ++i) _sfxAudioSources.emplace_back(AddVoice(SFX_VOLUME_KEY));
    // `Cache` appends to `_cachedSoundSOs` while it walks its argument, so the configured list is
    // moved out first. Passing the member itself would grow the vector under its own loop.
    Cache(std::exchange(_cachedSoundSOs, {}));
}

void SoundManager::OnStart() {
    Run([this]() -> Task<> {
        co_await NextFrame();
        ApplyMixerVolumes();
    });
}

AudioVoice& SoundManager::AddVoice(std::string_view volumeKey) {
    AudioVoice& voice = Self().Add<AudioVoice>();
    voice.SetGroup(Service<AudioMixer>().Group(volumeKey));
    return voice;
}

void SoundManager::PlayMusic(std::string_view identifier, const SoundOptions& options) {
    if (const SoundSO* sound = Registered(identifier)) PlayMusic(*sound, options);
}

void SoundManager::PlayMusic(const SoundSO& sound, const SoundOptions& options) {
    // Music that is fading out counts as stopped, so asking for the same clip then starts it
    // afresh instead of letting it fall silent.
    const bool isPlayingOn = _musicAudioSource->IsPlaying() && !_musicAudioSource->IsFadingOut();
    if (isPlayingOn && _musicAudioSource->Clip() == sound.clip) return;
    // Music loops unless the options say otherwise; effects have the opposite default.
    Start(*_musicAudioSource, sound, options.loop.value_or(true), options);
}

void SoundManager::StopMusic(float fadeTime) {
    if (fadeTime > 0) {
        _musicAudioSource->FadeOut(fadeTime);
    } else {
        _musicAudioSource->Stop();
    }
}

void SoundManager::PauseMusic() {
    _musicAudioSource->SetPaused(true);
    for (const auto& voice : _sfxAudioSources) voice->SetVolume(0);
}

void SoundManager::ResumeMusic() {
    _musicAudioSource->SetPaused(false);
    for (const auto& voice : _sfxAudioSources) voice->SetVolume(Data().sfxVolume);
}

Playback SoundManager::PlaySFX(std::string_view identifier, const SoundOptions& options) {
    const SoundSO* sound = Registered(identifier);
    return sound ? PlaySFX(*sound, options) : Playback();
}

Playback SoundManager::PlaySFX(const SoundSO& sound, const SoundOptions& options) {
    AudioVoice* voice = TryGetAudioSource();
    return voice ? Start(*voice, sound, options.loop.value_or(false), options) : Playback();
}

void SoundManager::PlaySFX(Asset<AudioClip> clip, const AudioGroup& group, float volume, float pitch,
                           bool ignoreListnerPause, bool ignoreLisnerVolume) {
    AudioVoice* voice = TryGetAudioSource();
    if (!voice) return;
    voice->SetGroup(group);
    voice->Play(std::move(clip), {.volume = volume,
                                  .pitch = pitch,
                                  .ignoresListenerPause = ignoreListnerPause,
                                  .ignoresListenerVolume = ignoreLisnerVolume});
}

void SoundManager::StopSFX(std::string_view identifier) {
    if (const SoundSO* sound = Registered(identifier)) StopSFX(*sound);
}

void SoundManager::StopSFX(const SoundSO& sound) {
    StopSFX(sound.clip);
}

void SoundManager::StopSFX(const Asset<AudioClip>& clip) {
    for (const auto& voice : _sfxAudioSources) {
        // Matched by clip, so two sounds that share one are stopped together, on however many
        // voices they play.
        if (voice->Clip() == clip) voice->Stop();
    }
}

void SoundManager::StopAllSFX(bool onlyLoopSfx) {
    for (const auto& voice : _sfxAudioSources) {
        if (!onlyLoopSfx || voice->IsLooping()) voice->Stop();
    }
}

AudioVoice* SoundManager::TryGetAudioSource() const {
    for (const auto& voice : _sfxAudioSources) {
        if (!voice->IsPlaying()) return voice.Get();
    }
    return nullptr;
}

void SoundManager::Cache(const std::vector<Asset<SoundSO>>& sounds) {
    for (const Asset<SoundSO>& sound : sounds) {
        // `emplace` keeps an existing entry, so the first sound with an identifier wins. The list
        // takes only what the dictionary took, which keeps the two in step.
        if (_identifierSoundSODict.emplace(sound->identifier, sound).second) _cachedSoundSOs.push_back(sound);
    }
}

void SoundManager::ClearCache(const std::vector<Asset<SoundSO>>& sounds) {
    for (const Asset<SoundSO>& sound : sounds) {
        // The extracted node keeps the asset at hand for the erase below, and is empty for an
        // unknown identifier. What goes is the sound registered under that identifier, even if the
        // caller's asset is another one.
        const auto entry = _identifierSoundSODict.extract(sound->identifier);
        if (entry) std::erase(_cachedSoundSOs, entry.mapped());
    }
}

// The pointer is borrowed from the dictionary's asset, so don't keep it beyond a call that may
// clear the entry.
const SoundSO* SoundManager::Registered(std::string_view identifier) const {
    const auto entry = _identifierSoundSODict.find(identifier);
    return entry == _identifierSoundSODict.end() ? nullptr : entry->second.Get();
}

template <class T>
void SoundManager::ChangeSetting(T SaveData::* setting, T value, const Event<T>& onChanged) {
    // When `Change` returns false, neither the mixer nor the listeners are touched. Otherwise the
    // mixer comes first, so listeners run with the new volume already set.
    if (!Change(setting, value)) return;
    ApplyMixerVolumes();
    onChanged.Raise(value);
}

void SoundManager::SetMusicStatus(bool isOn) {
    ChangeSetting(&SaveData::musicStatus, isOn, OnMusicStatusChanged);
}

void SoundManager::SetSFXStatus(bool isOn) {
    ChangeSetting(&SaveData::sfxStatus, isOn, OnSfxStatusChanged);
}

void SoundManager::SetMusicVolume(float volume) {
    ChangeSetting(&SaveData::musicVolume, volume, OnMusicVolumeChanged);
}

void SoundManager::SetSFXVolume(float volume) {
    ChangeSetting(&SaveData::sfxVolume, volume, OnSfxVolumeChanged);
}

// Works out both volumes afresh from the settings, so it can be called at any time after a change.
// Switching off leaves the stored volume alone, and switching on brings it back.
void SoundManager::ApplyMixerVolumes() const {
    AudioMixer& mixer = Service<AudioMixer>();
    mixer.SetDecibels(MUSIC_VOLUME_KEY, Decibels(Data().musicStatus, Data().musicVolume));
    mixer.SetDecibels(SFX_VOLUME_KEY, Decibels(Data().sfxStatus, Data().sfxVolume));
}

void SoundManager::SetData(const std::string& data) {
    // The base must take in the data first, since the mixer volumes are read from `Data()`. This
    // override raises none of the four change events itself.
    Saveable::SetData(data);
    ApplyMixerVolumes();
}

}  // namespace Orbkit
