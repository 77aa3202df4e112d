#pragma once

#include <memory>
#include <span>
#include <string>

#include <sndfile.h>

namespace Engine {

/// Decodes a recording piece by piece.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    /// False if the file is unreadable, empty or has more than two channels. It then reads as empty.
    bool IsOpen() const { return _file != nullptr; }
    int ChannelCount() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    int64_t FrameCount() const { return IsOpen() ? _info.frames : 0; }

    /// Decodes the next interleaved samples into `buffer`, and returns the part that it filled: all of it,
    /// until the end of the file.
    std::span<float> Read(std::span<float> buffer);
    void Rewind();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

}  // namespace Engine
