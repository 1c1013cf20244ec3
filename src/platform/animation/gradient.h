#pragma once
// A colour that changes over 0..1, for particles' colour over life, trails and fades: colour keys and alpha keys,
// each up to eight, either blended between keys or held fixed.

#include <array>
#include <span>

#include "platform/core/math.h"

class Gradient {
public:
    static constexpr size_t MaxKeys = 8;

    struct ColorKey {
        Color color;  ///< its alpha is not used
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };
    enum class Mode {
        Blend,  ///< linear between neighbouring keys
        Fixed,  ///< the colour of the first key at or after the time
    };

    /// Opaque white throughout.
    Gradient();
    /// Throws std::invalid_argument when either list has more than MaxKeys keys. No colour keys means white, no
    /// alpha keys opaque.
    Gradient(std::span<const ColorKey> colors, std::span<const AlphaKey> alphas, Mode mode = Mode::Blend);

    /// Replaces the keys, sorting each list by time (keys at the same time keep their order).
    void SetKeys(std::span<const ColorKey> colors, std::span<const AlphaKey> alphas);
    std::span<const ColorKey> ColorKeys() const { return {colors.data(), colorCount}; }
    std::span<const AlphaKey> AlphaKeys() const { return {alphas.data(), alphaCount}; }

    /// The colour at `time` (0..1; outside it the nearest end). Allocates nothing.
    Color Evaluate(float time) const;

    Mode mode = Mode::Blend;

private:
    std::array<ColorKey, MaxKeys> colors{};
    std::array<AlphaKey, MaxKeys> alphas{};
    size_t colorCount = 0, alphaCount = 0;
};
