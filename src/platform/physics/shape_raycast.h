#pragma once
// Where a ray first meets a posed shape. A ray that starts inside a sphere or box does not see it, and a mesh is seen
// only from the front of its triangles.

#include <optional>

#include "platform/physics/collider_shape.h"

struct ShapeRayHit {
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0};  ///< Unit, facing the ray.
};

/// `direction` is a unit vector; hits beyond `maxDistance` are ignored.
std::optional<ShapeRayHit> RaycastShape(const PosedShape& shape, const Vec3& origin, const Vec3& direction,
                                        float maxDistance);
