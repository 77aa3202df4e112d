/*
 * Reaches the voice through the span's handle, looked up anew on each call.
 */
#include "engine/audio/playback.h"

#include "engine/audio/audio_voice.h"

namespace Engine {

bool Playback::IsPlaying() const {
    const AudioVoice* voice = Voice();
    return voice && voice->IsPlaying();
}

void Playback::Stop() const {
    if (AudioVoice* voice = Voice()) voice->Stop();
}

AudioVoice* Playback::Voice() const {
    // The cast holds because `AudioVoice::Play` acquires the span from the voice itself.
    return static_cast<AudioVoice*>(_span.Resolve());
}

}  // namespace Engine
