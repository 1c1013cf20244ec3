#pragma once
// Pulls particles toward a target. The pull per step is (target - position) x k x force x time, capped at
// `maxVelocityDelta`, with k = d^(2 x distanceExponent), or its inverse with `invertDistanceExponent` (d the
// distance): with the defaults the pull has the constant length force x time. Particles can be limited to a radius
// and to their last `onlyWithinLifetime` seconds, filtered by their random seed, and have their life cut near the
// target. A particle exactly at the target gets no pull: it has no direction to go.

#include <functional>
#include <limits>

#include "effects/particle_forces.h"
#include "platform/scene/game_object.h"

class ParticleForceToward : public ParticleForce {
public:
    static void Describe(Type<ParticleForceToward>& type);

    /// The target's world position, or with `local` that position in this object's space.
    void UpdateTargetPosition();
    void Apply(Particle& particle, float time) override;
    void Started() override;

    Ref<GameObject> target;
    float force = 0;
    /// Fraction of the velocity lost per second.
    float damping = 0;
    float destroyDistance = 0;
    float destroyLifetime = 0;
    float maxVelocityDelta = 1;
    /// For systems that simulate in their own space.
    bool local = false;
    /// Takes the target's position every step; otherwise once at start.
    bool movingTarget = true;
    bool invertDistanceExponent = true;
    float distanceExponent = 0.5f;
    /// 0: no radius limit.
    float onlyWithinRadius = 0;
    /// Particles with more remaining life than this are not pulled.
    float onlyWithinLifetime = std::numeric_limits<float>::infinity();
    /// Called with a copy of a particle whose life was cut near the target.
    std::function<void(const Particle&)> onParticleDestroy;
    /// 0..1: the fraction of particles, those with the lowest seeds, never pulled.
    float filterByRandom = 0;

    Vec3 targetPosition{0};

private:
    float destroyDistanceSquared_ = 0, radiusSquared_ = 0;
};
