#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"

namespace Engine {

/// A mono or stereo recording: "sounds/tap" is the file sounds/tap.ogg. Loading reads only the header; the
/// samples are the business of the device that plays it.
class AudioClip : public AssetBase {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    /// Seconds, at pitch 1.
    double Length() const { return _length; }
    /// Where the file is on disk.
    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filePath;
    double _length = 0;
};

}  // namespace Engine
