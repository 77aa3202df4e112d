#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine {

/// A volume that several voices share. It lives as long as its mixer.
struct AudioGroup {
    float decibels = 0;
};

/// What applies to many voices at once: the groups, and the listener who hears them all. A service.
class AudioMixer {
public:
    /// A group at this level or below is not heard at all.
    static constexpr float SilentDecibels = -80;

    /// The group whose volume has this name; it begins at 0 dB.
    const AudioGroup& Group(std::string_view name) { return _groups[std::string(name)]; }
    void SetDecibels(std::string_view name, float decibels);
    /// The factor by which a group scales its voices.
    static float Gain(const AudioGroup& group);

    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    bool IsListenerPaused() const { return _isListenerPaused; }
    void SetListenerPaused(bool isPaused);

    Event<> OnChanged;

private:
    std::map<std::string, AudioGroup> _groups;
    float _listenerVolume = 1;
    bool _isListenerPaused = false;
};

}  // namespace Engine
