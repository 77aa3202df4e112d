#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// One sound on its way out of a device. It begins held and falls silent when it is destroyed.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual void SetGain(float gain) = 0;
    /// Holds the sound or lets it go on. One that has run out stays silent.
    virtual void SetRunning(bool isRunning) = 0;
    /// Called every frame.
    virtual void Update() {}
};

/// Makes the voices heard. A service that the app installs; a world without one is silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null if nothing can be heard. The channel must end before the device does.
    virtual std::unique_ptr<AudioChannel> OpenChannel(const AudioClip& clip, bool loop, float pitch) = 0;
};

}  // namespace Engine
