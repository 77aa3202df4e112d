/*
 * Wraps libsndfile, treating unsuitable files as unopened.
 */
#include "engine/audio/sound_file.h"

namespace Engine {

SoundFile::SoundFile(const std::string& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), &sf_close) {
    // libsndfile reports an unknown length as `SF_COUNT_MAX`. A failed open leaves the zeroed
    // `_info` without frames, so it ends here too.
    const bool hasLength = _info.frames > 0 && _info.frames != SF_COUNT_MAX;
    if (!hasLength || _info.channels > 2) _file.reset();
}

std::span<float> SoundFile::Read(std::span<float> buffer) {
    if (!IsOpen()) return {};
    return buffer.first(static_cast<size_t>(sf_read_float(_file.get(), buffer.data(), std::ssize(buffer))));
}

void SoundFile::Rewind() {
    if (IsOpen()) sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace Engine
