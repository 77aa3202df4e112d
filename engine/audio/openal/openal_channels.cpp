#include "engine/audio/openal/openal_channels.h"

#include <AL/alext.h>

namespace Engine {

void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    const ALenum format = file.ChannelCount() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 file.SampleRate());
}

SourceChannel::SourceChannel(float pitch) {
    alGenSources(1, &_source);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo stays as it was mixed
}

SourceChannel::~SourceChannel() {
    alDeleteSources(1, &_source);
}

void SourceChannel::SetGain(float gain) {
    alSourcef(_source, AL_GAIN, gain);
}

void SourceChannel::SetRunning(bool isRunning) {
    _isRunning = isRunning;
    const ALint state = Query(AL_SOURCE_STATE);
    if (!isRunning) alSourcePause(_source);
    if (isRunning && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(_source);
}

ALint SourceChannel::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

BufferChannel::BufferChannel(ALuint buffer, bool loop, float pitch) : SourceChannel(pitch) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

StreamChannel::StreamChannel(const std::string& path, bool loop, float pitch)
    : SourceChannel(pitch), _file(path), _loop(loop) {
    alGenBuffers(BufferCount, _buffers.data());
    for (const ALuint buffer : _buffers) Enqueue(buffer);
}

StreamChannel::~StreamChannel() {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);  // buffers can't be deleted while they are queued
    alDeleteBuffers(BufferCount, _buffers.data());
}

void StreamChannel::Update() {
    if (!_isRunning) return;
    // Asked first, so that a source that is found dry has no heard buffer left in its queue below.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Enqueue(buffer);
    }
    if (ranDry && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void StreamChannel::Enqueue(ALuint buffer) {
    std::array<float, BufferSamples> space;
    std::span<float> samples = _file.Read(space);
    if (samples.empty() && _loop) {
        _file.Rewind();
        samples = _file.Read(space);
    }
    if (samples.empty()) return;
    FillBuffer(buffer, _file, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace Engine
