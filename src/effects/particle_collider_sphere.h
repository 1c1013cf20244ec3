#pragma once
// A sphere that particles hit: centred on `target` plus `offset`, with the target's local x scale as its radius
// (boundary included). A hit kills the particle (with `destroyOnCollision`) and is reported. Nothing happens while
// the target's object is inactive.

#include "effects/particle_forces.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

class ParticleColliderSphere : public ParticleForce {
public:
    static void Describe(Type<ParticleColliderSphere>& type);

    void Apply(Particle& particle, float time) override;
    /// The hit: kills the particle when asked, then reports it.
    virtual void OnParticleForceCollision(Particle& particle);
    void Frame() override;

    Ref<GameObject> target;
    bool destroyOnCollision = true;
    Vec3 offset{0};
    /// This sphere and a copy of the particle, after it was killed.
    Event<ParticleColliderSphere&, const Particle&> onParticleCollision;

private:
    /// Refreshed every frame from the target's scale.
    float radiusSquared_ = 1;
};
