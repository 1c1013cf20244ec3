#pragma once
// Vectors, rotations and colours of the whole game. Axes: x right, y up, z forward (left-handed); Euler angles are
// degrees, applied z, then x, then y.

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour as four floats in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    explicit Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    Vec4 vec() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t);
    /// Parses "#rrggbb" or "#rrggbbaa"; returns nullopt-like false on bad text.
    static bool FromHex(std::string_view hex, Color& out);
};

namespace Math {
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

/// The rotation of Euler angles in degrees: z first, then x, then y.
Quat Euler(const Vec3& degrees);
/// Euler angles in degrees (each in 0..360) of a rotation, the inverse of Euler.
Vec3 ToEuler(const Quat& rotation);
/// The rotation that turns forward (0, 0, 1) to `forward` with `up` kept as near to up as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});

inline Vec3 Forward(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 Right(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 Up(const Quat& q) { return q * Vec3(0, 1, 0); }

/// Rounds to the nearest integer, halves to the even one.
int RoundToInt(float value);
float Clamp01(float value);
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
}  // namespace Math

/// An axis-aligned box given by centre and half-extents.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vec3& point);
};
