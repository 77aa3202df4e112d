/*
 * Finds a recording on disk and opens it only to measure or check it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/content/assets.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    const std::optional<std::string> path = Service<Assets>().Locate(file);
    if (!path) throw ContentError(file + ": there is no such file");

    auto clip = std::make_shared<AudioClip>();
    clip->_filePath = *path;
    return clip;
}

double AudioClip::Length() const {
    // A length of 0 for an unusable file is remembered too, so the header isn't read again. 88,200
    // frames at 44,100 per second make 2 seconds.
    if (!_length) {
        const SoundFile sound(_filePath);
        _length = sound.IsOpen() ? static_cast<double>(sound.FrameCount()) / sound.SampleRate() : 0;
    }
    return *_length;
}

// Opens the file anew on each call and leaves the remembered length alone.
void AudioClip::Check() const {
    if (!SoundFile(_filePath).IsOpen())
        throw ContentError(AssetName() + ".ogg: this is no mono or stereo recording");
}

}  // namespace Engine
