/*
 * Opens the OpenAL device on a worker thread and hands out channels on it. `Open` alone fills the
 * connection, and the other methods reach it through `Connected`, which joins the thread first.
 * Without a context there are no channels and `Render` gives silence.
 */
#include "engine/audio/openal/openal_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal/openal_channels.h"
#include "engine/audio/openal/openal_library.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

/// Clips longer than this many seconds are streamed.
constexpr double LongestDecodedClip = 5;

// No headphone simulation: the game's sounds have no place in space.
constexpr ALCint SpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Fixes the format that `Render` relies on: interleaved stereo floats. The 0 ends the list.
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
    // Closes a handle through the loaded library. A `unique_ptr` skips its deleter when null, so
    // nothing is called if the library didn't load.
    template <class T, auto Close>
    using Owned = std::unique_ptr<T, decltype([](T* handle) { (OpenAlLibrary::Get().*Close)(handle); })>;

    Owned<ALCdevice, &OpenAlLibrary::alcCloseDevice> device;
    Owned<ALCcontext, &OpenAlLibrary::alcDestroyContext> context;  // destroyed first
};

OpenAlDevice::OpenAlDevice(Output output)
    : _connection(std::make_unique<Connection>()), _opening([this, output] { Open(output); }) {}

OpenAlDevice::~OpenAlDevice() {
    // Joins the thread even if no sound was ever played, since destroying a joinable `std::thread`
    // ends the process. Without a context no buffer was made either.
    if (!Connected().context) return;
    // Buffers go while the context is still current. Channels must be gone by now, because a
    // buffer in use by a source can't be deleted.
    for (const auto& [file, buffer] : _buffersByFile) OpenAlLibrary::Get().alDeleteBuffers(1, &buffer);
    OpenAlLibrary::Get().alcMakeContextCurrent(nullptr);
}

void OpenAlDevice::Open(Output output) {
    const OpenAlLibrary& al = OpenAlLibrary::Get();
    if (!al.library.IsLoaded()) {
        Log::Warning("{}; the game runs silent", al.library.Problem());
        return;
    }
    auto& [device, context] = *_connection;
    const bool isLoopback = output == Output::Loopback;
    device.reset(isLoopback ? al.alcLoopbackOpenDeviceSOFT(nullptr) : al.alcOpenDevice(nullptr));
    if (device)
        context.reset(al.alcCreateContext(device.get(), isLoopback ? LoopbackAttributes : SpeakerAttributes));
    if (context) {
        al.alcMakeContextCurrent(context.get());  // for the process, not for this thread
    } else {
        Log::Warning("There is no sound device; the game runs silent");
    }
}

// Only the first call waits. The join also makes what the thread wrote visible here.
OpenAlDevice::Connection& OpenAlDevice::Connected() {
    if (_opening.joinable()) _opening.join();
    return *_connection;
}

std::unique_ptr<AudioChannel> OpenAlDevice::OpenChannel(const AudioClip& clip, bool loop, float pitch) {
    if (!Connected().context) return nullptr;
    // A clip of exactly 5 seconds is still decoded whole. An unreadable one has length 0 and so is
    // never streamed.
    if (clip.Length() > LongestDecodedClip)
        return std::make_unique<StreamChannel>(clip.FilePath(), loop, pitch);
    return std::make_unique<BufferChannel>(DecodedBuffer(clip), loop, pitch);
}

std::vector<float> OpenAlDevice::Render(int frameCount) {
    std::vector<float> samples(static_cast<size_t>(frameCount) * 2);
    if (Connected().context)
        OpenAlLibrary::Get().alcRenderSamplesSOFT(_connection->device.get(), samples.data(), frameCount);
    return samples;
}

unsigned OpenAlDevice::DecodedBuffer(const AudioClip& clip) {
    // A new entry starts as 0, which is `AL_NONE`. Being a reference, it lets `alGenBuffers` store
    // the name straight into the map, and clips with the same path share it.
    ALuint& buffer = _buffersByFile[clip.FilePath()];
    if (buffer == AL_NONE) {
        SoundFile file(clip.FilePath());
        // One float per channel and frame: 44,100 stereo frames need 88,200. OpenAL copies the
        // data, so the vector can go afterwards.
        std::vector<float> samples(static_cast<size_t>(file.FrameCount() * file.ChannelCount()));
        OpenAlLibrary::Get().alGenBuffers(1, &buffer);
        FillBuffer(buffer, file, file.Read(samples));
    }
    return buffer;
}

}  // namespace Engine
