#pragma once
// Lets a particle effect outlive the object that made it: it leaves its parent, and a Lifetime on its object (when
// there is one) destroys it once its last particle can have died.

class ParticleSystem;

namespace XParticleSystem {

/// Detaches the system to the root; sets and enables its object's Lifetime to the cycle's duration plus the constant
/// start lifetime; with `togglePlaying`, stops it when playing and starts it otherwise.
void Release(ParticleSystem& system, bool togglePlaying);

}  // namespace XParticleSystem
