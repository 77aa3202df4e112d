#pragma once

#include <memory>

#include "engine/audio/playback.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

class AudioChannel;
class AudioClip;
struct AudioGroup;

struct VoiceSettings {
    bool loop = false;
    float volume = 1;
    float pitch = 1;  ///< the speed: 2 is an octave up, and half as long
    bool ignoresListenerPause = false;
    bool ignoresListenerVolume = false;
};

/// Plays one clip at a time. Where it is in the clip follows from the world's real time, never from the
/// sound device, so the game behaves the same without one. It stands still while the app is paused.
class AudioVoice final : public Component {
public:
    AudioVoice();
    ~AudioVoice() override;

    /// Starts a clip from its beginning, in place of whatever was playing. A disabled voice plays nothing.
    Playback Play(Asset<AudioClip> clip, const VoiceSettings& settings = {});
    void Stop();
    /// Holds the sound where it is; meanwhile it doesn't count as playing.
    void SetPaused(bool isPaused);
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return _clip; }
    bool IsLooping() const { return _settings.loop; }
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    void SetGroup(const AudioGroup& group);

    /// Fades go evenly over seconds of game time. One ends with its sound, or when the next begins.
    void FadeTo(float volume, float seconds);
    /// Fades to silence and stops.
    void FadeOut(float seconds);
    bool IsFadingOut() const { return _isFadingOut; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool /*isPaused*/) override { Refresh(); }

    /// Seconds into the clip, counting on through its loops.
    double Position() const;
    float Gain() const;
    /// Brings the position and the channel up to date with all that can hold or scale the sound.
    void Refresh();

    Asset<AudioClip> _clip;
    VoiceSettings _settings;
    const AudioGroup* _group = nullptr;
    std::unique_ptr<AudioChannel> _channel;  // null without a device
    Handle _span;                            // alive from Play to Stop
    Tween _fade;
    double _position = 0;
    double _positionTime = 0;  // the real time at which _position held
    bool _isPaused = false;
    bool _isFadingOut = false;
    bool _isAdvancing = false;
};

}  // namespace Engine
