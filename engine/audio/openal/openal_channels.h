#pragma once

#include <array>
#include <span>
#include <string>

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"

namespace Engine {

/// Puts samples that were read from `file` into a buffer.
void FillBuffer(ALuint buffer, const SoundFile& file, std::span<const float> samples);

/// A channel that is one OpenAL source.
class SourceChannel : public AudioChannel {
public:
    SourceChannel(const SourceChannel&) = delete;
    SourceChannel& operator=(const SourceChannel&) = delete;
    ~SourceChannel() override;

    void SetGain(float gain) override;
    void SetRunning(bool isRunning) override;

protected:
    explicit SourceChannel(float pitch);

    ALint Query(ALenum property) const;

    ALuint _source = AL_NONE;
    bool _isRunning = false;
};

/// Plays a buffer that holds a whole clip.
class BufferChannel final : public SourceChannel {
public:
    BufferChannel(ALuint buffer, bool loop, float pitch);
};

/// Plays a file through a short queue of buffers, each decoded anew when it has been heard.
class StreamChannel final : public SourceChannel {
public:
    StreamChannel(const std::string& path, bool loop, float pitch);
    ~StreamChannel() override;

    void Update() override;

private:
    // A second and a half of stereo, which outlasts a scene load, in pieces that are quick to decode.
    static constexpr int BufferCount = 16;
    static constexpr size_t BufferSamples = 8192;

    void Enqueue(ALuint buffer);

    SoundFile _file;
    bool _loop;
    std::array<ALuint, BufferCount> _buffers{};
};

}  // namespace Engine
