#pragma once
// The simple particle forces: gravity along y, drag, spin, facing along the velocity, and pinning to an axis.

#include "effects/particle_forces.h"
#include "platform/scene/codec.h"

class ParticleForceGravity : public ParticleForce {
public:
    static void Describe(Type<ParticleForceGravity>& type);
    void Apply(Particle& particle, float time) override { particle.velocity.y += accelerationY * time; }
    /// Units per second squared.
    float accelerationY = 0;
};

class ParticleForceDrag : public ParticleForce {
public:
    static void Describe(Type<ParticleForceDrag>& type);
    void Apply(Particle& particle, float time) override {
        particle.velocity -= particle.velocity * (drag * time);
        particle.angularVelocity -= particle.angularVelocity * (angularDrag * time);
    }
    /// Fractions of the velocity lost per second.
    float drag = 0, angularDrag = 0;
};

class ParticleForceSpin : public ParticleForce {
public:
    static void Describe(Type<ParticleForceSpin>& type);
    void Apply(Particle& particle, float time) override { particle.rotation += particle.angularVelocity * time; }
};

/// Turns a particle to the angle of its velocity, measured from +y towards +x, plus `offset` degrees.
class ParticleFaceDirection : public ParticleForce {
public:
    static void Describe(Type<ParticleFaceDirection>& type);
    void Apply(Particle& particle, float time) override;
    float offset = 0;
};

/// Stops motion along one axis and holds the particle on it: at 0 with `local`, else at the world coordinate of
/// this object (whose particle system it works on) on that axis.
class ParticleForceLimitAxis : public ParticleForce {
public:
    enum class Axis { Z = 0, Y = 1, X = 2 };
    static void Describe(Type<ParticleForceLimitAxis>& type);
    void Apply(Particle& particle, float time) override;
    Axis axis = Axis::Z;
    bool local = false;
};

template <>
struct EnumNames<ParticleForceLimitAxis::Axis> {
    using Axis = ParticleForceLimitAxis::Axis;
    static constexpr std::pair<std::string_view, Axis> list[] = {{"Z", Axis::Z}, {"Y", Axis::Y}, {"X", Axis::X}};
    static constexpr std::span<const std::pair<std::string_view, Axis>> values{list};
};
