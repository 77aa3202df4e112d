/*
 * Exposes the component's fields and sound calls by name, and packs the preset fields into the
 * options for each play.
 */
#include "framework/audio/sound_wrapper.h"

namespace Orbkit {

void SoundWrapper::Describe(Type<SoundWrapper>& type) {
    type.Field("_soundSO", &SoundWrapper::_soundSO).Required();
    type.Field("loop", &SoundWrapper::loop);
    type.Field("volumeScale", &SoundWrapper::volumeScale);
    type.Field("pitchScale", &SoundWrapper::pitchScale).Positive();
    type.Field("ignoreListnerPause", &SoundWrapper::ignoreListnerPause);
    type.Field("ignoreLisnerVolume", &SoundWrapper::ignoreLisnerVolume);
    type.Field("fadeTime", &SoundWrapper::fadeTime);
    type.Operation("Cache", &SoundWrapper::Cache);
    type.Operation("ClearCache", &SoundWrapper::ClearCache);
    type.Operation("PlayMusic", &SoundWrapper::PlayMusic);
    type.Operation("PlaySFX", &SoundWrapper::PlaySFX);
}

SoundOptions SoundWrapper::Options() const {
    // Values are matched by position, so they must keep the order of SoundOptions' members. The
    // loop field is passed even when it is false, so the default that applies when it is left out,
    // under which music loops, isn't used here.
    return {loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime};
}

}  // namespace Orbkit
