/*
 * Each physics step copies particles out of the system, changes the copies and writes them back.
 * Started must have run first, as it sizes the buffer and finds the system; without a system the
 * step does nothing.
 */
#include "effects/particle_forces.h"

#include <algorithm>

#include "effects/particle_buffer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void ParticleForces::ParticleForce::Describe(Type<ParticleForce>& type) { type.Base<Component>(); }

void ParticleForces::Describe(Type<ParticleForces>& type) {
    type.Base<Component>()
        .Field("bufferSize", &ParticleForces::bufferSize)
        .Field("randomIgnoreAmount", &ParticleForces::randomIgnoreAmount)
        .Field("forces", &ParticleForces::forces);
}

void ParticleForces::Started() {
    particleBuffer.resize(static_cast<size_t>(std::max(bufferSize, 0)));
    particles = GetComponent<ParticleSystem>();
}

void ParticleForces::PhysicsStep() {
    ParticleSystem* system = particles.get();
    if (!system) return;
    if (static_cast<size_t>(system->particleCount()) > particleBuffer.size() && !warned_) {
        Log::Warning("[ParticleForces] {} holds {} particles but works {}; the rest are left out", gameObject().path(),
                     system->particleCount(), particleBuffer.size());
        warned_ = true;
    }
    int n = system->GetParticles(particleBuffer);
    float step = Time::deltaTime();
    for (int i = 0; i < n; ++i) {
        // Drawn once per particle, before the forces, so in a given step a particle gets the whole
        // list or none of it.
        if (Random::Value() <= randomIgnoreAmount) continue;
        Particle& particle = particleBuffer[static_cast<size_t>(i)];
        for (const Ref<ParticleForce>& force : forces)
            if (ParticleForce* f = force.get(); f && f->enabled()) f->Apply(particle, step);
    }
    // Just the n entries read in this step go back, since the buffer beyond them may hold old
    // particles. With 1200 particles and room for 1000, the last 200 stay as they were.
    ParticleBuffer::WriteBack(*system, std::span(particleBuffer).first(static_cast<size_t>(n)));
}
