/*
 * Blends and parses colours, converts rotations to and from Euler angles, and supplies scalar and
 * box helpers. Nothing here keeps state. Euler and ToEuler depend on the same multiplication
 * order, so a change to one needs the matching change in the other.
 */
#include "platform/core/math.h"

#include <cmath>

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Math::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool Color::FromHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1 and stays so for six digits: "#ff8000" gives 1, about 0.502, 0 and 1. On
    // bad text out is left untouched.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int value = 0;
        for (size_t j = 0; j < 2; ++j) {
            char c = hex[i * 2 + j];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[i] = value / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

namespace Math {

Quat Euler(const Vec3& degrees) {
    Quat qx = glm::angleAxis(degrees.x * Deg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(degrees.y * Deg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(degrees.z * Deg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of qy * qx * qz: the rotation matrix's (1, 2) element is -sin(x).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the element slightly past 1, where asin would return NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
        // All of the turn goes into y, so (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float radians) {
        float d = radians * Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // When forward runs along up, the cross product has no usable direction, so the x axis
    // replaces up.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshooting and ends exactly on it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace Math

bool Bounds::Intersects(const Bounds& o) const {
    Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes that only touch count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
