#pragma once
// Casts on the xy-plane against the projection of a posed shape (a circle or a turned rectangle): a circle of some
// radius (0 for a ray) swept from an origin along a unit direction. A cast that starts overlapping the shape hits it
// at distance 0.

#include <optional>

#include "platform/physics/collider_shape.h"

struct PlanarHit {
    float distance = 0;
    Vec2 point{0};     ///< Where the swept circle first touches the shape.
    Vec2 normal{0};    ///< Unit, out of the shape at `point`; against the direction for a cast that starts inside.
    Vec2 centroid{0};  ///< The swept circle's centre at the hit.
};

/// Null for meshes, which have no projection.
std::optional<PlanarHit> CastPlanar(const PosedShape& shape, const Vec2& origin, float radius, const Vec2& direction,
                                    float distance);
