#pragma once
// Shapes the motion of the particle system on its object beyond what the system offers: every physics step it reads
// up to `bufferSize` particles, runs each through its enabled forces in order (each seeing the changes of the ones
// before), and writes them back. A particle is left alone in a step with the chance `randomIgnoreAmount`.

#include <vector>

#include "platform/particles/particle_system.h"

class ParticleForces : public Component {
public:
    static void Describe(Type<ParticleForces>& type);

    /// The base of every force: changes one particle in place over a step of `time` seconds.
    class ParticleForce : public Component {
    public:
        static void Describe(Type<ParticleForce>& type);
        virtual void Apply(Particle& particle, float time) = 0;
    };

    void Started() override;
    void PhysicsStep() override;

    /// Particles worked per step at most; the rest are left out, with one warning.
    int bufferSize = 1000;
    /// Chance 0..1 that a particle is left alone in a step.
    float randomIgnoreAmount = 0;
    std::vector<Ref<ParticleForce>> forces;

    std::vector<Particle> particleBuffer;
    Ref<ParticleSystem> particles;

private:
    bool warned_ = false;
};

using ParticleForce = ParticleForces::ParticleForce;
