/*
 * Seeds the game's generator just long enough to read its state, then restores it.
 */
#include "platform/particles/particle_random.h"

namespace ParticleRandom {

Random::State StateOf(uint32_t seed) {
    Random::State saved = Random::GetState();
    Random::Seed(seed);
    Random::State seeded = Random::GetState();
    Random::SetState(saved);
    return seeded;
}

}  // namespace ParticleRandom
