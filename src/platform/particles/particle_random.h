#pragma once
// Particle systems draw from the game's one generator, but with sequences of their own: a system keeps the state of
// its sequence (started from its seed), and each particle's choices follow from the particle's seed. So the same seed
// gives the same particles, and a burst does not shift the numbers that the game draws next.

#include <cstdint>

#include "platform/core/random.h"

/// While it lives, the game's generator runs `state`'s sequence; afterwards `state` holds where that sequence got to
/// and the game's own sequence goes on where it was.
class RandomScope {
public:
    explicit RandomScope(Random::State& state) : state_(state), saved_(Random::GetState()) { Random::SetState(state); }
    ~RandomScope() {
        state_ = Random::GetState();
        Random::SetState(saved_);
    }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    Random::State& state_;
    Random::State saved_;
};

namespace ParticleRandom {

/// The generator's state after seeding it with `seed`; the game's own state is left as it was.
Random::State StateOf(uint32_t seed);

/// A fixed fraction 0..1 of a particle's seed, different for each `salt`: the particle's pick between two curves
/// over its life, the same in every step.
inline float Fraction(uint32_t seed, uint32_t salt) {
    uint32_t x = seed ^ (salt * 0x9E3779B9u);
    x = (x ^ (x >> 16)) * 0x7FEB352Du;
    x = (x ^ (x >> 15)) * 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / 16777215.0f;
}

}  // namespace ParticleRandom
