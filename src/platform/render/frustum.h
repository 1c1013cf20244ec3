#pragma once
// The six planes of a camera's view (left, right, bottom, top, near, far), facing inwards, and the test of a box
// against them: what lies wholly outside one plane is not drawn.

#include <array>

#include "platform/core/math.h"

/// The points p with dot(normal, p) + distance >= 0 are on its inner side.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    float SignedDistance(const Vec3& point) const { return glm::dot(normal, point) + distance; }
};

class Frustum {
public:
    /// The planes of a view-projection matrix that maps to GL's clip space (depth -1..1).
    static Frustum FromMatrix(const Mat4& viewProjection);

    /// False only when the box is wholly outside one of the planes (a box near a corner may pass while outside).
    bool Intersects(const Bounds& box) const;
    bool Contains(const Vec3& point) const;

    std::array<Plane, 6> planes;
};
