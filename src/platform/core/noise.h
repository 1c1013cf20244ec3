#pragma once
// Smooth, deterministic 2D gradient (Perlin) noise for wobbles, drifts and terrain.

namespace Noise {

/// Noise in 0..1 that varies smoothly with x and y, over about one unit; exactly 0.5 at whole-number points. The same
/// inputs give the same value on every run and platform.
float Perlin(float x, float y);

}  // namespace Noise
