#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Engine {

/// Plays through OpenAL. Short clips are decoded once, when they are first played; long ones are streamed.
/// Install it with `world.Install<AudioDevice, OpenAlDevice>()`. The library is loaded, and the device
/// opened, on a thread of its own, which the first channel waits for: both would delay the launch. Used from
/// one thread.
class OpenAlDevice final : public AudioDevice {
public:
    enum class Output {
        Speakers,  ///< the system's default device; if there is none, the game is silent
        Loopback,  ///< nothing is heard, and sound advances only in `Render`
    };

    static constexpr int LoopbackRate = 44'100;

    explicit OpenAlDevice(Output output = Output::Speakers);
    ~OpenAlDevice() override;

    std::unique_ptr<AudioChannel> OpenChannel(const AudioClip& clip, bool loop, float pitch) override;

    /// Mixes the next frames of a loopback device: left and right samples in turn.
    std::vector<float> Render(int frameCount);

private:
    struct Connection;

    void Open(Output output);
    /// Waits for the device to be opened.
    Connection& Connected();
    unsigned DecodedBuffer(const AudioClip& clip);

    std::unique_ptr<Connection> _connection;
    std::map<std::string, unsigned> _buffersByFile;
    std::thread _opening;  // last, so that it starts once the rest is made
};

}  // namespace Engine
