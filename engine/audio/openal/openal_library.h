#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/core/shared_library.h"

namespace Engine {

/// OpenAL, loaded by the device on a thread of its own as the game starts. A channel is only made once the
/// device has a context, so it can take the library as loaded.
struct OpenAlLibrary {
    static const OpenAlLibrary& Get() {
        static const OpenAlLibrary al;
        return al;
    }

    SharedLibrary library{"libopenal.so.1"};
    SNUG_LIBRARY_FUNCTION(library, alcOpenDevice);
    SNUG_LIBRARY_FUNCTION(library, alcLoopbackOpenDeviceSOFT);
    SNUG_LIBRARY_FUNCTION(library, alcCloseDevice);
    SNUG_LIBRARY_FUNCTION(library, alcCreateContext);
    SNUG_LIBRARY_FUNCTION(library, alcDestroyContext);
    SNUG_LIBRARY_FUNCTION(library, alcMakeContextCurrent);
    SNUG_LIBRARY_FUNCTION(library, alcRenderSamplesSOFT);
    SNUG_LIBRARY_FUNCTION(library, alGenBuffers);
    SNUG_LIBRARY_FUNCTION(library, alDeleteBuffers);
    SNUG_LIBRARY_FUNCTION(library, alBufferData);
    SNUG_LIBRARY_FUNCTION(library, alGenSources);
    SNUG_LIBRARY_FUNCTION(library, alDeleteSources);
    SNUG_LIBRARY_FUNCTION(library, alSourcef);
    SNUG_LIBRARY_FUNCTION(library, alSourcei);
    SNUG_LIBRARY_FUNCTION(library, alGetSourcei);
    SNUG_LIBRARY_FUNCTION(library, alSourcePlay);
    SNUG_LIBRARY_FUNCTION(library, alSourcePause);
    SNUG_LIBRARY_FUNCTION(library, alSourceStop);
    SNUG_LIBRARY_FUNCTION(library, alSourceQueueBuffers);
    SNUG_LIBRARY_FUNCTION(library, alSourceUnqueueBuffers);

private:
    OpenAlLibrary() = default;
};

}  // namespace Engine
