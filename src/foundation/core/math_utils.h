#pragma once
// Integer wrap-around for cyclic lists (skins, languages, editor selections) and the rescaling of weights.

#include <span>

namespace MathUtils {

/// x modulo m in 0..m-1 for a positive m: Mod(-1, 5) is 4.
constexpr int Mod(int x, int m) { return ((x % m) + m) % m; }

/// Multiplies every weight by the smaller of total / (sum of the weights) and maxMultiplier, so that weights summing to
/// more than `total` are scaled down to it and smaller ones scaled up by at most `maxMultiplier`. A sum of 0 takes
/// maxMultiplier.
void NormalizeWeights(std::span<float> weights, float total, float maxMultiplier);

}  // namespace MathUtils
