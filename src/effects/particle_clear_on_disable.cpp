/*
 * Being disabled clears the particle system found on the same object; without one nothing happens.
 */
#include "effects/particle_clear_on_disable.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/type.h"

void ParticleClearOnDisable::Describe(Type<ParticleClearOnDisable>& type) { type.Base<Component>(); }

void ParticleClearOnDisable::Disabled() {
    if (ParticleSystem* system = GetComponent<ParticleSystem>()) system->Clear(true);
}
