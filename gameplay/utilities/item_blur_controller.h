#pragma once

#include <string>

#include "engine/audio/playback.h"
#include "engine/task/job.h"
#include "framework/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// A smudge that is cleaned away step by step, with a cleaning sound, and then disappears with a sparkle.
class ItemBlurController final : public Component {
public:
    static void Describe(Type<ItemBlurController>& type);

    /// Begins or goes on; nothing once it is gone.
    void StartBlur();
    /// Stays as clean as it is now.
    void StopBlur();
    bool IsBlurAll() const { return _isBlurAll; }
    void SetIsBlurAll(bool isBlurAll) { _isBlurAll = isBlurAll; }

    Event<> OnBlurAll;

private:
    void OnCreate() override;
    void OnDisable() override { _audioSource.Stop(); }
    void OnDestroy() override;
    Task<> Blur();
    void Vanish();

    float _blurAlphaByInterval = -0.25f;  // added at each step; below zero to fade out
    float _intervalTime = 0.1f;           // seconds of game time
    Ref<Object> _vfxStar;
    Asset<SoundSO> _sfxCleaning;
    std::string _defaultSfxCleaningID = "Sfx-Cleaning";
    Asset<SoundSO> _sfxWhenBlured;

    Ref<SpriteRenderer> _spriteRenderer;
    Playback _audioSource;
    bool _isBlurAll = false;
    Job _crBlurring;
};

}  // namespace Qelta::Template::Organization
