#include "platform/core/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

/// A fixed shuffle of 0..255, made once at compile time from a fixed seed, so the noise never changes.
constexpr std::array<std::uint8_t, 256> MakePermutation() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(i);
    std::uint32_t x = 0x51ED270Bu;
    for (int i = 255; i > 0; --i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;  // xorshift32
        int j = static_cast<int>(x % static_cast<std::uint32_t>(i + 1));
        std::uint8_t t = table[i];
        table[i] = table[j];
        table[j] = t;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> permutation = MakePermutation();

int Hash(int x, int y) { return permutation[(permutation[x & 255] + y) & 255]; }

/// The dot product of the corner's unit gradient (one of eight directions) with the offset from that corner.
float Gradient(int hash, float dx, float dy) {
    constexpr float d = 0.70710678f;
    static constexpr float gx[8] = {1, -1, 0, 0, d, -d, d, -d};
    static constexpr float gy[8] = {0, 0, 1, -1, d, d, -d, -d};
    return gx[hash & 7] * dx + gy[hash & 7] * dy;
}

/// 6t^5 - 15t^4 + 10t^3: flat at both ends, so the noise is smooth across cell edges.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// The lattice coordinate modulo 256, exact for any float (the table repeats every 256 units anyway).
int Wrap(float whole) { return static_cast<int>(whole - 256.0f * std::floor(whole / 256.0f)); }

}  // namespace

namespace Noise {

float Perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    int ix = Wrap(fx), iy = Wrap(fy);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    float bottom = Lerp(Gradient(Hash(ix, iy), dx, dy), Gradient(Hash(ix + 1, iy), dx - 1, dy), u);
    float top = Lerp(Gradient(Hash(ix, iy + 1), dx, dy - 1), Gradient(Hash(ix + 1, iy + 1), dx - 1, dy - 1), u);
    // With unit gradients the sum stays within +-sqrt(1/2), so this maps it onto 0..1.
    float n = Lerp(bottom, top, v) * 0.70710678f + 0.5f;
    return n < 0 ? 0.0f : n > 1 ? 1.0f : n;
}

}  // namespace Noise
