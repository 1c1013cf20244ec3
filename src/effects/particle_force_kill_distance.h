#pragma once
// Cuts the life of particles that stray `destroyDistance` or further from the origin of their simulation space to at
// most `destroyLifetime`, and reports each such particle, in every step in which it is still that far out.

#include "effects/particle_forces.h"
#include "platform/core/event.h"

class ParticleForceKillDistance : public ParticleForce {
public:
    static void Describe(Type<ParticleForceKillDistance>& type);

    /// Shared by every kill-distance force: the force and a copy of the particle, after its life was cut.
    static Event<ParticleForceKillDistance&, const Particle&>& onParticleDestroy();

    void SetDestroyDistance(float distance);
    void Apply(Particle& particle, float time) override;
    void Created() override { SetDestroyDistance(destroyDistance); }

    float destroyDistance = 0;
    float destroyLifetime = 0;

private:
    float destroyDistanceSquared_ = 0;
};
