#include "engine/audio/openal/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal/openal_channels.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

/// Clips longer than this many seconds are streamed.
constexpr double LongestDecodedClip = 5;

// No headphone simulation: the game's sounds have no place in space.
constexpr ALCint SpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint LoopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT,
    ALC_STEREO_SOFT,  //
    ALC_FORMAT_TYPE_SOFT,
    ALC_FLOAT_SOFT,  //
    ALC_FREQUENCY,
    OpenAlDevice::LoopbackRate,  //
    0,
};

}  // namespace

struct OpenAlDevice::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

OpenAlDevice::OpenAlDevice(Output output) : _connection(std::make_unique<Connection>()) {
    auto& [device, context] = *_connection;
    const bool isLoopback = output == Output::Loopback;
    device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device)
        context.reset(alcCreateContext(device.get(), isLoopback ? LoopbackAttributes : SpeakerAttributes));
    if (context) {
        alcMakeContextCurrent(context.get());
    } else {
        Log::Warning("There is no sound device; the game runs silent");
    }
}

OpenAlDevice::~OpenAlDevice() {
    for (const auto& [file, buffer] : _buffersByFile) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<AudioChannel> OpenAlDevice::OpenChannel(const AudioClip& clip, bool loop, float pitch) {
    if (!_connection->context) return nullptr;
    if (clip.Length() > LongestDecodedClip)
        return std::make_unique<StreamChannel>(clip.FilePath(), loop, pitch);
    return std::make_unique<BufferChannel>(DecodedBuffer(clip), loop, pitch);
}

std::vector<float> OpenAlDevice::Render(int frameCount) {
    std::vector<float> samples(static_cast<size_t>(frameCount) * 2);
    alcRenderSamplesSOFT(_connection->device.get(), samples.data(), frameCount);
    return samples;
}

unsigned OpenAlDevice::DecodedBuffer(const AudioClip& clip) {
    ALuint& buffer = _buffersByFile[clip.FilePath()];
    if (buffer == AL_NONE) {
        SoundFile file(clip.FilePath());
        std::vector<float> samples(static_cast<size_t>(file.FrameCount() * file.ChannelCount()));
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, file, file.Read(samples));
    }
    return buffer;
}

}  // namespace Engine
