#pragma once

#include "engine/core/tracked.h"

namespace Engine {

class AudioVoice;

/// One playing of a sound. It is always safe to use: once that sound is over, it does nothing, even if the
/// voice has gone on to another.
class Playback {
public:
    Playback() = default;

    /// Whether a sound was started at all.
    explicit operator bool() const { return _span != Handle(); }
    bool IsPlaying() const;
    void Stop() const;
    /// Null once the voice has been stopped or given another sound.
    AudioVoice* Voice() const;

private:
    friend class AudioVoice;

    explicit Playback(Handle span) : _span(span) {}

    Handle _span;
};

}  // namespace Engine
