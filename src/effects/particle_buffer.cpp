#include "effects/particle_buffer.h"

#include <algorithm>
#include <vector>

void ParticleBuffer::WriteBack(ParticleSystem& system, std::span<const Particle> worked) {
    std::span<const Particle> held = system.particles();
    if (held.size() <= worked.size()) {
        system.SetParticles(worked);
        return;
    }
    // Only when the system outgrew the buffer, which has been warned of once.
    std::vector<Particle> all(held.begin(), held.end());
    std::copy(worked.begin(), worked.end(), all.begin());
    system.SetParticles(all);
}
