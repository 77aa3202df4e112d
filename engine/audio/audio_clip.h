#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset.h"

namespace Engine {

/// A mono or stereo recording: "sounds/tap" is the file sounds/tap.ogg. Loading only finds the file, and the
/// header is read when the length is first asked for, so a game with many sounds starts quickly; the samples
/// are the business of the device that plays it.
class AudioClip : public AssetBase {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    /// Seconds, at pitch 1. A file that is no mono or stereo recording is empty.
    double Length() const;
    /// Where the file is on disk.
    const std::string& FilePath() const { return _filePath; }
    /// Throws `ContentError` if the file is no mono or stereo recording.
    void Check() const;

private:
    std::string _filePath;
    mutable std::optional<double> _length;  // read on first use
};

}  // namespace Engine
