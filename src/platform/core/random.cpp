#include "platform/core/random.h"

#include <cmath>

namespace {

/// Expands a 32-bit seed into well-mixed words (splitmix32), so that nearby seeds give unrelated sequences.
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

Random::State Seeded(std::uint32_t seed) {
    Random::State s;
    for (std::uint32_t& word : s) word = SplitMix(seed);
    return s;
}

Random::State state = Seeded(0);

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

namespace Random {

void Seed(std::uint32_t seed) { state = Seeded(seed); }
State GetState() { return state; }
void SetState(const State& s) { state = s; }

std::uint32_t Next() {
    std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

float Value() {
    // 24 bits over 2^24 - 1 steps: every step is exact in a float, and both 0 and 1 come up.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Lemire's multiply-and-reject: unbiased, and nearly always one draw.
    std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(min);
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    if (static_cast<std::uint32_t>(m) < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(Next()) * span;
    }
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(m >> 32));
}

float Range(float min, float max) {
    float t = Value();
    if (t == 1.0f) return max;  // exactly, whatever the rounding of the line below
    float value = min + (max - min) * t;
    float low = min < max ? min : max, high = min < max ? max : min;
    return value < low ? low : value > high ? high : value;
}

// The shapes draw by rejection from the enclosing box, which needs only exact arithmetic and a square root, so they
// come out the same on every platform (unlike sine and cosine).
Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec3 OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

Vec2 InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace Random
