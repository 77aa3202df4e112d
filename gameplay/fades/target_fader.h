#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "gameplay/fades/fade_mode.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// Fades each of a list of sprites in or out, once. The fades can be paused, and keep the time that they owe.
/// Times are seconds of game time.
class TargetFader : public Component {
public:
    struct FadeTarget {
        static void Describe(Type<FadeTarget>& type);

        void Init();

        Ref<Engine::SpriteRenderer> SpriteRenderer;
        float Delay = 0;
        float Duration = 0;
        EFadeMode Mode = EFadeMode::FadeIn;
        Asset<SoundSO> SoundWhenBeginAnim;
        Asset<SoundSO> SoundWhenCompleted;
        /// These start with it. No completion waits for them.
        std::vector<FadeTarget> SubTarget;

        double StartTimeFade = 0;
        float RemainTime = 0;  ///< the delay included
        bool IsCompleted = false;
        bool IsAnimRuned = false;
        Tween Fade;
    };

    static void Describe(Type<TargetFader>& type);

    const std::vector<FadeTarget>& Targets() const { return _targets; }
    /// One that is neither fading nor done.
    bool HasWaitingTarget() const;
    /// Starts or resumes the targets on one object, or all. Returns whether there was any.
    bool DoFadeTarget(const Object* object = nullptr);
    void StopFade();

    /// If set, a target starts only when this accepts its object.
    std::function<bool(Object&)> HookCheckDoFade;
    Event<Object&> OnItemCompleted;

protected:
    /// An override calls this first.
    void OnCreate() override;

private:
    virtual bool CanFade() const = 0;
    virtual void OnTargetFinished() {}

    bool Start(std::vector<FadeTarget>& targets, const Object* object);
    void Begin(FadeTarget& target);
    void Finish(FadeTarget& target);
    void PlayFeedback();

    bool _isVibrationWhenFade = false;
    Asset<SoundSO> _sfx;
    float _delayBetweenPlaySfx = 1;
    std::vector<FadeTarget> _targets;  // never resized once created: the fades point into it
    double _timePlaySfx = 0;
};

}  // namespace Qelta::Template::Organization
