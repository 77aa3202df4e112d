/*
 * Registers the sound asset's fields and forwards its playing and caching calls to the sound
 * manager's singleton, handing over the asset itself.
 */
#include "framework/audio/sound_so.h"

#include "engine/audio/audio_clip.h"
#include "framework/audio/sound_manager.h"

namespace Orbkit {

void SoundSO::Describe(Type<SoundSO>& type) {
    type.Field("identifier", &SoundSO::identifier).Required();
    type.Field("clip", &SoundSO::clip).Required();
    type.Field("volume", &SoundSO::volume);
    type.Field("pitch", &SoundSO::pitch).Positive();
}

Playback SoundSO::PlaySFX(const SoundOptions& options) const {
    return SoundManager::I().PlaySFX(*this, options);
}

void SoundSO::PlayMusic(const SoundOptions& options) const {
    SoundManager::I().PlayMusic(*this, options);
}

void SoundSO::Cache() {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the asset, so it
    // can't be called on one built on the stack.
    SoundManager::I().Cache({shared_from_this()});
}

void SoundSO::ClearCache() {
    SoundManager::I().ClearCache({shared_from_this()});
}

}  // namespace Orbkit
