#pragma once
// Equality and hash of 3D vectors for dictionaries keyed by positions (the chunk world's chunks): two keys are the
// same only when all three components are exactly equal, so the keys must come from the same snapping arithmetic.

#include <cstddef>
#include <functional>

#include "platform/core/math.h"

class Vector3Comparer {
public:
    virtual ~Vector3Comparer() = default;

    virtual bool Equals(const Vec3& a, const Vec3& b) const { return a.x == b.x && a.y == b.y && a.z == b.z; }
    /// The hashes of x, of y shifted left by 2 and of z shifted right by 2, combined by exclusive or. Minus zero
    /// hashes as zero, as it compares equal to it.
    virtual size_t GetHashCode(const Vec3& v) const {
        auto h = [](float f) { return std::hash<float>{}(f == 0 ? 0.0f : f); };
        return h(v.x) ^ (h(v.y) << 2) ^ (h(v.z) >> 2);
    }

    bool operator()(const Vec3& a, const Vec3& b) const { return Equals(a, b); }
    size_t operator()(const Vec3& v) const { return GetHashCode(v); }
};
