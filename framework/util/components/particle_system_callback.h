#pragma once

#include "framework/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Orbkit {

/// Turns the notices of its object's particle system into calls that a designer has bound.
class ParticleSystemCallback final : public Component {
public:
    static void Describe(Type<ParticleSystemCallback>& type);

    ParticleSystem& GetParticleSystem() const { return *_particleSystem; }

    // Particles have no colliders and no jobs, so the engine never gives these three notices by itself.

    void OnParticleCollision(Object& other);
    void OnParticleTrigger() const { EventOnParticleTrigger.Invoke(); }
    void OnParticleUpdateJobScheduled() const { EventOnParticleUpdateJobScheduled.Invoke(); }

    /// What the last collision was with, since a bound call can't be handed an object.
    Object* LastHit() const { return _lastHit.Get(); }

    ActionList EventOnParticleCollision;
    ActionList EventOnParticleSystemStopped;
    ActionList EventOnParticleTrigger;
    ActionList EventOnParticleUpdateJobScheduled;

private:
    void OnCreate() override;

    Ref<ParticleSystem> _particleSystem;
    Ref<Object> _lastHit;
};

}  // namespace Orbkit
