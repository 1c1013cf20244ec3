/*
 * Frame keeps the squared radius up to date, and Apply tests particles against it and hands hits
 * to OnParticleForceCollision.
 */
#include "effects/particle_collider_sphere.h"

#include "platform/scene/type.h"

void ParticleColliderSphere::Describe(Type<ParticleColliderSphere>& type) {
    type.Base<ParticleForce>()
        .Field("target", &ParticleColliderSphere::target)
        .Field("destroyOnCollision", &ParticleColliderSphere::destroyOnCollision)
        .Field("offset", &ParticleColliderSphere::offset);
}

void ParticleColliderSphere::Frame() {
    if (GameObject* centre = target.get()) {
        float radius = centre->transform().localScale().x;
        radiusSquared_ = radius * radius;
    }
}

void ParticleColliderSphere::Apply(Particle& particle, float) {
    GameObject* centre = target.get();
    if (!centre || !centre->activeInHierarchy()) return;
    Vec3 d = particle.position - (centre->transform().position() + offset);
    // Comparing squares saves a root: at an x scale of 2 the limit is 4, so a particle exactly 2
    // away still hits.
    if (glm::dot(d, d) <= radiusSquared_) OnParticleForceCollision(particle);
}

void ParticleColliderSphere::OnParticleForceCollision(Particle& particle) {
    if (destroyOnCollision) particle.remainingLifetime = 0;
    // Listeners get a copy, not the entry that later forces go on changing.
    Particle copy = particle;
    onParticleCollision.Raise(*this, copy);
}
