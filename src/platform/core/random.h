#pragma once
// The game's one source of randomness: a seeded generator (xoshiro128**) whose numbers are the same for a seed on
// every run and platform. Nothing here uses the standard library's distributions, whose output differs between
// implementations. Until it is seeded it runs as if seeded with 0.

#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace Random {

/// The generator's whole state, to put aside and restore a sequence.
using State = std::array<std::uint32_t, 4>;

void Seed(std::uint32_t seed);
State GetState();
void SetState(const State& state);

/// The next raw 32 bits.
std::uint32_t Next();
/// Uniform in [0, 1], both ends possible.
float Value();
/// Uniform in [min, maxExclusive); min when the range is empty.
int Range(int min, int maxExclusive);
/// Uniform between min and max, both ends possible.
float Range(float min, float max);

/// A point within the sphere of radius 1 (its surface included).
Vec3 InsideUnitSphere();
/// A point on the sphere of radius 1.
Vec3 OnUnitSphere();
/// A point within the circle of radius 1 (its edge included).
Vec2 InsideUnitCircle();

}  // namespace Random
