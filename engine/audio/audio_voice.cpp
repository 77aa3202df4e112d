/*
 * Tracks a sound by the clock and steers an optional device channel to match. `Play` acquires a
 * span that `Stop` releases, which is what cuts off older `Playback` objects. Whatever can hold or
 * scale the sound ends in `Refresh`, which settles the position and then updates the channel.
 */
#include "engine/audio/audio_voice.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

// Above zero, since at pitch 0 the position would never move and a clip would never end.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 3;

}  // namespace

AudioVoice::AudioVoice() = default;
AudioVoice::~AudioVoice() = default;

Playback AudioVoice::Play(Asset<AudioClip> clip, const VoiceSettings& settings) {
    // Comes before the checks, so even a call that starts nothing ends the previous sound.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return {};

    _clip = std::move(clip);
    _settings = settings;
    _settings.pitch = std::clamp(settings.pitch, LowestPitch, HighestPitch);
    _span = Handle::Acquire(*this);
    if (auto* device = World::Current().Find<AudioDevice>()) {
        _channel = device->OpenChannel(*_clip, _settings.loop, _settings.pitch);
    }
    // The channel begins held; this sets its gain and lets it run.
    Refresh();
    return Playback(_span);
}

void AudioVoice::Stop() {
    _fade.Kill();
    _span.Release();
    _channel.reset();
    _position = 0;
    _isPaused = false;
    _isFadingOut = false;
    _isAdvancing = false;
}

void AudioVoice::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Refresh();
}

bool AudioVoice::IsPlaying() const {
    // Running out doesn't release the span, so the end of a clip that doesn't loop shows only in
    // its position.
    return _span && !_isPaused && (_settings.loop || Position() < _clip->Length());
}

void AudioVoice::SetVolume(float volume) {
    _settings.volume = volume;
    Refresh();
}

void AudioVoice::SetGroup(const AudioGroup& group) {
    _group = &group;
    Refresh();
}

void AudioVoice::FadeTo(float volume, float seconds) {
    _fade.Kill();
    _fade = Tweens::Property(*this, &AudioVoice::Volume, &AudioVoice::SetVolume, volume, seconds)
                .SetEase(Ease::Linear);
    // A new fade replaces a pending `FadeOut` along with its stop. `FadeOut` therefore sets the
    // flag after calling this.
    _isFadingOut = false;
}

void AudioVoice::FadeOut(float seconds) {
    FadeTo(0, seconds);
    _fade.OnComplete(*this, &AudioVoice::Stop);
    _isFadingOut = true;
}

void AudioVoice::OnEnable() {
    Service<AudioMixer>().OnChanged.WhileEnabled(*this, &AudioVoice::Refresh);
}

void AudioVoice::OnUpdate() {
    if (_channel) _channel->Update();
}

double AudioVoice::Position() const {
    // From position 2 at pitch 2, 3 real seconds later gives 2 + 3 * 2 = 8.
    return _isAdvancing ? _position + (Time().RealNow() - _positionTime) * _settings.pitch : _position;
}

float AudioVoice::Gain() const {
    const float listener = _settings.ignoresListenerVolume ? 1 : Service<AudioMixer>().ListenerVolume();
    // The clamp comes before the group's factor, so a group above 0 dB can still raise the result
    // past 1.
    return std::clamp(_settings.volume * listener, 0.f, 1.f) * (_group ? AudioMixer::Gain(*_group) : 1);
}

void AudioVoice::Refresh() {
    if (!_span) return;
    const bool waitsForListener = Service<AudioMixer>().IsListenerPaused() && !_settings.ignoresListenerPause;
    // Must come first: `Position` still needs the old time and the old `_isAdvancing` to count
    // what has passed since the last call.
    _position = Position();
    _positionTime = Time().RealNow();
    _isAdvancing = !_isPaused && !waitsForListener && !World::Current().IsPaused();
    if (!_channel) return;
    _channel->SetGain(Gain());
    _channel->SetRunning(_isAdvancing);
}

}  // namespace Engine
