#pragma once
// A colour as four bytes, the form in which meshes and textures store their colours.

#include <cstdint>

#include "platform/core/math.h"

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    /// Rounds each part of a 0..1 colour (clamped) to 0..255.
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

inline Color32 Color32::From(const Color& c) {
    auto byte = [](float v) { return static_cast<uint8_t>(Math::Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
