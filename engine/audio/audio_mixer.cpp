/*
 * Stores the shared volumes and raises `OnChanged` after each change, so that its handlers read
 * the new state.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace Engine {

void AudioMixer::SetDecibels(std::string_view name, float decibels) {
    _groups[std::string(name)].decibels = decibels;
    OnChanged.Raise();
}

// -20 dB gives 0.1, and -80 dB gives exactly 0 instead of 0.0001.
float AudioMixer::Gain(const AudioGroup& group) {
    return group.decibels > SilentDecibels ? std::pow(10.f, group.decibels / 20) : 0;
}

void AudioMixer::SetListenerVolume(float volume) {
    _listenerVolume = volume;
    OnChanged.Raise();
}

void AudioMixer::SetListenerPaused(bool isPaused) {
    _isListenerPaused = isPaused;
    OnChanged.Raise();
}

}  // namespace Engine
