/*
 * Each force here changes the particle it is given in place, using its own settings.
 * ParticleFaceDirection reads the velocity as earlier forces left it, so its place in the list of
 * forces matters.
 */
#include "effects/particle_force_basic.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void ParticleForceGravity::Describe(Type<ParticleForceGravity>& type) {
    type.Base<ParticleForce>().Field("accelerationY", &ParticleForceGravity::accelerationY);
}

void ParticleForceDrag::Describe(Type<ParticleForceDrag>& type) {
    type.Base<ParticleForce>()
        .Field("drag", &ParticleForceDrag::drag)
        .Field("angularDrag", &ParticleForceDrag::angularDrag);
}

void ParticleForceSpin::Describe(Type<ParticleForceSpin>& type) { type.Base<ParticleForce>(); }

void ParticleFaceDirection::Describe(Type<ParticleFaceDirection>& type) {
    type.Base<ParticleForce>().Field("offset", &ParticleFaceDirection::offset);
}

void ParticleFaceDirection::Apply(Particle& particle, float) {
    // x goes first in atan2, so a velocity along +y gives 0 degrees and one along +x gives 90. A
    // particle at rest gets just the offset.
    particle.rotation = std::atan2(particle.velocity.x, particle.velocity.y) * 57.29578f + offset;
}

void ParticleForceLimitAxis::Describe(Type<ParticleForceLimitAxis>& type) {
    type.Base<ParticleForce>()
        .Field("axis", &ParticleForceLimitAxis::axis)
        .Field("local", &ParticleForceLimitAxis::local);
}

void ParticleForceLimitAxis::Apply(Particle& particle, float) {
    // Any value other than Z and Y pins x.
    int i = axis == Axis::Z ? 2 : axis == Axis::Y ? 1 : 0;
    // Zeroing the velocity stops further drift, and setting the position removes what has already
    // built up.
    particle.velocity[i] = 0;
    particle.position[i] = local ? 0 : transform().position()[i];
}
