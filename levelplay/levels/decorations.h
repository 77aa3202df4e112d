#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class ParticleSystem;
struct Material;
}  // namespace Engine

// Small components that bring a level's decorations to life. None of them takes part in the level's rules.
namespace Assets::Game::Levels::Common::Scripts {

using namespace Engine;

/// A picture of a transition, which an event of its own animation puts away.
class TransitionEffect final : public Component {
public:
    static void Describe(Type<TransitionEffect>& type);

private:
    void Disable() { Self().SetActive(false); }
};

/// A sprite whose colour goes from one to another, for ever.
class SelfFade final : public Component {
public:
    static void Describe(Type<SelfFade>& type);

private:
    void OnStart() override;

    Color _startColor{1};
    Color _endColor{1};
    float _duration = 1;  // seconds
    Ease _ease = Ease::OutQuad;
    bool _loop = true;  // not used: it always loops
    LoopType _loopType = LoopType::BackAndForth;
};

/// Slides its first child in, again and again, after pauses of real time. Once disabled, it stays still.
class SelfMove final : public Component {
public:
    static void Describe(Type<SelfMove>& type);

private:
    void OnStart() override;
    void OnDisable() override;
    Task<> Cycle();

    Vec3 _startPosition{0};
    Vec3 _endPosition{0};
    float _time = 1;      // seconds a slide
    float _minDelay = 0;  // seconds of real time before each slide
    float _maxDelay = 0;
    Ease ease = Ease::OutQuad;
    bool loop = false;                      // not used
    LoopType loopType = LoopType::Restart;  // not used
    Job _cancellationTokenSource;
    Ref<Object> _child;
};

/// Flashes its sprite and bursts with particles each time it is enabled, as a placed item does.
class SelfPlayFx final : public Component {
public:
    static void Describe(Type<SelfPlayFx>& type);

private:
    void OnEnable() override;
    Task<> Flash();

    Asset<Material> rainbowMaterial;
    TemplateOf<ParticleSystem> snapVFX;
    Asset<Material> _cache;
};

}  // namespace Assets::Game::Levels::Common::Scripts
