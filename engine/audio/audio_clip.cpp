#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/content/assets.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string file = name + ".ogg";
    const std::optional<std::string> path = Service<Assets>().Locate(file);
    if (!path) throw ContentError(file + ": there is no such file");
    const SoundFile sound(*path);
    if (!sound.IsOpen()) throw ContentError(file + ": this is no mono or stereo recording");

    auto clip = std::make_shared<AudioClip>();
    clip->_filePath = *path;
    clip->_length = static_cast<double>(sound.FrameCount()) / sound.SampleRate();
    return clip;
}

}  // namespace Engine
