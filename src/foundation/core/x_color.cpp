/*
 * Builds colours with random channels or a replaced alpha, and reduces a colour to one brightness
 * number.
 */
#include "foundation/core/x_color.h"

#include <cmath>

#include "platform/core/random.h"

namespace XColor {

Color RandomColor(float alpha) { return {Random::Value(), Random::Value(), Random::Value(), alpha}; }

Color GetTransparent(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Color GetOpaque(const Color& color) { return GetTransparent(color, 1); }

// The comparison is exact, so just -1 itself keeps the old alpha; other values are stored as
// given, with no clamping.
Color Clone(const Color& color, float alpha) { return alpha == -1 ? color : GetTransparent(color, alpha); }

float Brightness(const Color& color) {
    // White gives 1 because the weights sum to 1; pure red gives the root of 0.241, about 0.49,
    // and pure green about 0.83.
    return std::sqrt(rRatio * color.r * color.r + gRatio * color.g * color.g + bRatio * color.b * color.b);
}

}  // namespace XColor
