/*
 * Apply compares squared distances, cuts the life of particles too far out and raises one event
 * shared by the forces of this type.
 */
#include "effects/particle_force_kill_distance.h"

#include <algorithm>

#include "platform/scene/type.h"

void ParticleForceKillDistance::Describe(Type<ParticleForceKillDistance>& type) {
    type.Base<ParticleForce>()
        .Field("destroyDistance", &ParticleForceKillDistance::destroyDistance)
        .Field("destroyLifetime", &ParticleForceKillDistance::destroyLifetime)
        .Action("SetDestroyDistance", &ParticleForceKillDistance::SetDestroyDistance);
}

Event<ParticleForceKillDistance&, const Particle&>& ParticleForceKillDistance::onParticleDestroy() {
    static Event<ParticleForceKillDistance&, const Particle&> event;
    return event;
}

void ParticleForceKillDistance::SetDestroyDistance(float distance) {
    destroyDistance = distance;
    // Apply reads just this square, so at run time the distance has to be changed through this
    // method; writing the field alone has no effect.
    destroyDistanceSquared_ = distance * distance;
}

void ParticleForceKillDistance::Apply(Particle& particle, float) {
    if (glm::dot(particle.position, particle.position) < destroyDistanceSquared_) return;
    // The minimum never lengthens a life: with destroyLifetime 0.5, 2 seconds become 0.5 but 0.2
    // stays.
    particle.remainingLifetime = std::min(destroyLifetime, particle.remainingLifetime);
    Particle copy = particle;
    onParticleDestroy().Raise(*this, copy);
}
