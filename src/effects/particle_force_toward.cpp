/*
 * Steers particles by adding a capped pull to their velocity. Started prepares the squared limits
 * and, for a fixed target, its position; Apply then runs its filters, cuts lives near the target,
 * damps and pulls. A particle stopped by a filter is not damped either.
 */
#include "effects/particle_force_toward.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/type.h"

void ParticleForceToward::Describe(Type<ParticleForceToward>& type) {
    type.Base<ParticleForce>()
        .Field("target", &ParticleForceToward::target)
        .Field("force", &ParticleForceToward::force)
        .Field("damping", &ParticleForceToward::damping)
        .Field("destroyDistance", &ParticleForceToward::destroyDistance)
        .Field("destroyLifetime", &ParticleForceToward::destroyLifetime)
        .Field("maxVelocityDelta", &ParticleForceToward::maxVelocityDelta)
        .Field("local", &ParticleForceToward::local)
        .Field("movingTarget", &ParticleForceToward::movingTarget)
        .Field("invertDistanceExponent", &ParticleForceToward::invertDistanceExponent)
        .Field("distanceExponent", &ParticleForceToward::distanceExponent)
        .Field("onlyWithinRadius", &ParticleForceToward::onlyWithinRadius)
        .Field("onlyWithinLifetime", &ParticleForceToward::onlyWithinLifetime)
        .Field("filterByRandom", &ParticleForceToward::filterByRandom);
}

void ParticleForceToward::Started() {
    if (!movingTarget) UpdateTargetPosition();
    // Squared once here, so later changes to the two distances have no effect on Apply.
    destroyDistanceSquared_ = destroyDistance * destroyDistance;
    radiusSquared_ = onlyWithinRadius * onlyWithinRadius;
}

void ParticleForceToward::UpdateTargetPosition() {
    GameObject* goal = target.get();
    // Without a target the last known position stays in use, at first the origin.
    if (!goal) return;
    Vec3 world = goal->transform().position();
    targetPosition = local ? transform().InverseTransformPoint(world) : world;
}

void ParticleForceToward::Apply(Particle& particle, float time) {
    // Scales the fraction to the range of a 32-bit seed: 0.25 gives 1073741824, and particles with
    // seeds below that are skipped.
    if (filterByRandom * 4294967296.0f > static_cast<float>(particle.randomSeed)) return;
    if (movingTarget) UpdateTargetPosition();
    Vec3 toTarget = targetPosition - particle.position;
    float d2 = glm::dot(toTarget, toTarget);
    if (radiusSquared_ > 0 && d2 > radiusSquared_) return;
    if (particle.remainingLifetime > onlyWithinLifetime) return;
    if (d2 < destroyDistanceSquared_) {
        particle.remainingLifetime = std::min(destroyLifetime, particle.remainingLifetime);
        if (onParticleDestroy) onParticleDestroy(particle);
    }
    particle.velocity -= particle.velocity * (damping * time);
    // At zero distance the inverted factor can be infinite, and infinity times a zero vector would
    // put NaN into the velocity.
    if (d2 <= 0) return;
    // d2 is already a square, so exponent 0.5 yields the plain distance. At distance 4, d2 is 16
    // and k is 4, inverted 0.25, which brings toTarget to length 1.
    float k = std::pow(d2, distanceExponent);
    if (invertDistanceExponent) k = 1 / k;
    Vec3 pull = toTarget * (k * force * time);
    float length = glm::length(pull);
    // Shortens the pull but keeps its direction: a pull of length 3 with a cap of 1 is scaled by
    // 1/3.
    if (length > maxVelocityDelta) pull *= maxVelocityDelta / length;
    particle.velocity += pull;
}
