#pragma once
// An axis-aligned box by its corners, the working form of bounds inside the physics engine (the tree, the mesh
// hierarchy and the shape tests), with the few operations they share.

#include <algorithm>

#include "platform/core/math.h"

struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    static Aabb Around(const Vec3& center, const Vec3& extents) { return {center - extents, center + extents}; }
    static Aabb Union(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    Bounds bounds() const { return Bounds::FromMinMax(min, max); }
    /// Half the surface area; the cost that the tree keeps small.
    float HalfArea() const {
        Vec3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool Contains(const Aabb& inner) const {
        return min.x <= inner.min.x && min.y <= inner.min.y && min.z <= inner.min.z && inner.max.x <= max.x &&
               inner.max.y <= max.y && inner.max.z <= max.z;
    }
    void Grow(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// A ray prepared for slab tests: origin, direction (any length) and its componentwise inverse.
struct SlabRay {
    Vec3 origin;
    Vec3 direction;
    Vec3 inverse;

    SlabRay(const Vec3& o, const Vec3& d) : origin(o), direction(d) {
        for (int i = 0; i < 3; ++i) inverse[i] = d[i] != 0 ? 1.0f / d[i] : (d[i] >= 0 ? 1e30f : -1e30f);
    }

    /// Whether the ray meets `box` for some t in [0, maxT]; `entry` gets the first such t.
    bool Hits(const Aabb& box, float maxT, float& entry) const {
        float t0 = 0, t1 = maxT;
        for (int i = 0; i < 3; ++i) {
            float a = (box.min[i] - origin[i]) * inverse[i];
            float b = (box.max[i] - origin[i]) * inverse[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return false;
        }
        entry = t0;
        return true;
    }
};
