#pragma once
// Writing a working buffer of particles back to their system. A buffer holds at most its fixed size; the particles of
// a fuller system beyond it are left out of the work, and written back unchanged rather than lost.

#include <span>

#include "platform/particles/particle_system.h"

namespace ParticleBuffer {

/// Replaces the system's first `worked.size()` particles with `worked`, keeping any after them.
void WriteBack(ParticleSystem& system, std::span<const Particle> worked);

}  // namespace ParticleBuffer
