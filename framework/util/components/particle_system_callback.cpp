/*
 * Hooks the particle system's stop notice up to a list of bound calls when the component is
 * created; the other lists run when code calls the matching method.
 */
#include "framework/util/components/particle_system_callback.h"

#include "engine/particles/particle_system.h"

namespace Orbkit {

void ParticleSystemCallback::Describe(Type<ParticleSystemCallback>& type) {
    type.Field("EventOnParticleCollision", &ParticleSystemCallback::EventOnParticleCollision);
    type.Field("EventOnParticleSystemStopped", &ParticleSystemCallback::EventOnParticleSystemStopped);
    type.Field("EventOnParticleTrigger", &ParticleSystemCallback::EventOnParticleTrigger);
    type.Field("EventOnParticleUpdateJobScheduled",
               &ParticleSystemCallback::EventOnParticleUpdateJobScheduled);
    type.Requires<ParticleSystem>();
}

void ParticleSystemCallback::OnCreate() {
    _particleSystem = Sibling<ParticleSystem>();
    _particleSystem->OnStopped.Add(*this, [this] { EventOnParticleSystemStopped.Invoke(); });
}

void ParticleSystemCallback::OnParticleCollision(Object& other) {
    // Stored before the calls run, so that a bound call can already read this object through
    // `LastHit`.
    _lastHit = other;
    EventOnParticleCollision.Invoke();
}

}  // namespace Orbkit
