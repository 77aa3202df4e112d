/*
 * Wraps OpenAL sources as channels, fed either by one shared buffer or by a queue. A stream fills
 * its queue when it is made, and `Update` then takes back heard buffers and refills them from the
 * file. Both kinds stay held until `SetRunning` starts the source.
 */
#include "engine/audio/openal/openal_channels.h"

#include "engine/audio/openal/openal_library.h"

namespace Engine {
namespace {

const OpenAlLibrary& Al() {
    return OpenAlLibrary::Get();
}

}  // namespace

void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    const ALenum format = file.ChannelCount() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    Al().alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                      file.SampleRate());
}

SourceChannel::SourceChannel(float pitch) {
    Al().alGenSources(1, &_source);
    Al().alSourcef(_source, AL_PITCH, pitch);
    Al().alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo stays as it was mixed
}

SourceChannel::~SourceChannel() {
    Al().alDeleteSources(1, &_source);
}

void SourceChannel::SetGain(float gain) {
    Al().alSourcef(_source, AL_GAIN, gain);
}

void SourceChannel::SetRunning(bool isRunning) {
    _isRunning = isRunning;
    const ALint state = Query(AL_SOURCE_STATE);
    if (!isRunning) Al().alSourcePause(_source);
    // Playing a source that already plays would restart it, and one that has stopped would begin
    // again, so only a new or paused source is started.
    if (isRunning && (state == AL_INITIAL || state == AL_PAUSED)) Al().alSourcePlay(_source);
}

ALint SourceChannel::Query(ALenum property) const {
    ALint value = 0;
    Al().alGetSourcei(_source, property, &value);
    return value;
}

BufferChannel::BufferChannel(ALuint buffer, bool loop, float pitch) : SourceChannel(pitch) {
    // The source only refers to the buffer, which belongs to the caller and must outlive this
    // channel.
    Al().alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    Al().alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

StreamChannel::StreamChannel(const std::string& path, bool loop, float pitch)
    : SourceChannel(pitch), _file(path), _loop(loop) {
    Al().alGenBuffers(BufferCount, _buffers.data());
    for (const ALuint buffer : _buffers) Enqueue(buffer);
}

StreamChannel::~StreamChannel() {
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    // The base destructor deletes the source afterwards.
    Al().alSourceStop(_source);
    Al().alSourcei(_source, AL_BUFFER, AL_NONE);  // buffers can't be deleted while they are queued
    Al().alDeleteBuffers(BufferCount, _buffers.data());
}

void StreamChannel::Update() {
    if (!_isRunning) return;
    // Asked first, so that a source that is found dry has no heard buffer left in its queue below.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = AL_NONE;
        Al().alSourceUnqueueBuffers(_source, 1, &buffer);
        Enqueue(buffer);
    }
    // A source stops by itself when its queue runs empty, for instance after a long frame, and
    // must be played again once refilled. If nothing was queued, the file is at its end and the
    // source stays silent.
    if (ranDry && Query(AL_BUFFERS_QUEUED) > 0) Al().alSourcePlay(_source);
}

void StreamChannel::Enqueue(ALuint buffer) {
    std::array<float, BufferSamples> space;
    // The space holds an even number of samples, so a read takes whole frames in mono and stereo
    // alike.
    std::span<float> samples = _file.Read(space);
    // Rewinds at most once, so a file that yields nothing can't loop here forever. At the end of a
    // file that doesn't loop, the buffer stays out of the queue until the destructor deletes it.
    if (samples.empty() && _loop) {
        _file.Rewind();
        samples = _file.Read(space);
    }
    if (samples.empty()) return;
    FillBuffer(buffer, _file, samples);
    Al().alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace Engine
