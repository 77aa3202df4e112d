#pragma once

namespace Platform {

class Haptics {
public:
    virtual ~Haptics() = default;

    /// Plays one pulse, by its number in the device's table of presets.
    virtual void PlayPreset(int preset) = 0;
};

}  // namespace Platform
