#pragma once
// Colour conveniences. Each returns a new colour; the argument is never changed.

#include "platform/core/math.h"

namespace XColor {

/// Perceived-brightness weights of red, green and blue; they sum to 1.
inline constexpr float rRatio = 0.241f;
inline constexpr float gRatio = 0.691f;
inline constexpr float bRatio = 0.068f;
inline constexpr Color TRANSPARENT_BLACK{0, 0, 0, 0};

/// Red, green and blue each uniform in [0, 1].
Color RandomColor(float alpha);
Color GetTransparent(const Color& color, float alpha = 0);
Color GetOpaque(const Color& color);
/// A copy with that alpha; -1 keeps the colour's own.
Color Clone(const Color& color, float alpha = -1);
/// The square root of the weighted squares of red, green and blue; alpha is ignored.
float Brightness(const Color& color);

}  // namespace XColor
