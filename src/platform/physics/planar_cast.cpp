/*
 * Finds where a circle swept over the xy-plane first touches a circle or a turned rectangle.
 * CastPlanar picks the routine by the shape's kind, and both routines first settle a start that
 * already overlaps, then treat the moving centre as a ray against the shape grown by the circle's
 * radius. RayCircle serves round shapes and the rectangle's corners alike. Distances come out
 * right only for a unit direction; a zero direction can hit only what overlaps at the start.
 */
#include "platform/physics/planar_cast.h"

#include <cmath>

namespace {

Vec2 UnitOr(const Vec2& v, const Vec2& fallback) {
    float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
}

// First t >= 0 at which origin + t d comes within `reach` of `center`, where the origin starts outside.
std::optional<float> RayCircle(const Vec2& origin, const Vec2& d, const Vec2& center, float reach, float distance) {
    Vec2 m = origin - center;
    float b = glm::dot(m, d);
    float c = glm::dot(m, m) - reach * reach;
    // A positive b means the ray is heading away from the centre, and from outside it can then
    // never come closer.
    if (b > 0) return std::nullopt;
    // With d a unit vector, the times at distance `reach` solve t² + 2bt + c = 0, and the smaller
    // root is the entry. From (-5, 0) along (1, 0) towards a centre at 0 with reach 2, b is -5, c
    // is 21, the discriminant is 4 and t is 3.
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > distance) return std::nullopt;
    return t;
}

std::optional<PlanarHit> CastCircle(const PosedShape& s, const Vec2& origin, float radius, const Vec2& d,
                                    float distance) {
    float reach = s.radius + radius;
    Vec2 m = origin - s.center2;
    if (glm::dot(m, m) <= reach * reach) {
        Vec2 out = UnitOr(m, -d);
        // The point is the origin itself when that lies within the shape, and otherwise the rim
        // point facing it, which the smaller of the two lengths selects.
        return PlanarHit{0, s.center2 + out * std::min(s.radius, glm::length(m)), -d, origin};
    }
    auto t = RayCircle(origin, d, s.center2, reach, distance);
    if (!t) return std::nullopt;
    Vec2 centroid = origin + d * *t;
    Vec2 normal = glm::normalize(centroid - s.center2);
    return PlanarHit{*t, s.center2 + normal * s.radius, normal, centroid};
}

std::optional<PlanarHit> CastRectangle(const PosedShape& s, const Vec2& origin, float radius, const Vec2& direction,
                                       float distance) {
    // In the rectangle's frame: axis u = axis2, v its left-hand perpendicular.
    Vec2 u = s.axis2, v(-u.y, u.x);
    auto toLocal = [&](const Vec2& p) { return Vec2(glm::dot(p, u), glm::dot(p, v)); };
    auto toWorld = [&](const Vec2& p) { return u * p.x + v * p.y; };
    Vec2 o = toLocal(origin - s.center2);
    Vec2 d = toLocal(direction);
    Vec2 h = s.half2;

    Vec2 nearest = glm::clamp(o, -h, h);
    Vec2 gap = o - nearest;
    // An origin inside the rectangle is its own nearest point, so the gap is zero and this holds
    // even for a ray of radius 0.
    if (glm::dot(gap, gap) <= radius * radius) {
        return PlanarHit{0, s.center2 + toWorld(nearest), -direction, origin};
    }

    // Against the rectangle grown by the radius; a hit in a corner square is settled by the corner's circle.
    Vec2 grown = h + Vec2(radius);
    // Clips the ray to one pair of sides at a time, keeping the latest entry, its axis and the
    // earliest exit. With h (1, 1), radius 0.5, o (-4, 0) and d (1, 0), x gives enter 2.5 and
    // leave 5.5, while y is skipped as parallel and within bounds.
    float enter = -1e30f, leave = 1e30f;
    int axis = -1;
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -grown[i] || o[i] > grown[i]) return std::nullopt;
            continue;
        }
        float a = (-grown[i] - o[i]) / d[i];
        float b = (grown[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, axis = i;
        leave = std::min(leave, b);
    }
    if (axis < 0 || enter > leave || enter < 0 || enter > distance) return std::nullopt;
    Vec2 at = o + d * enter;
    Vec2 normal(0), contact;
    if (radius > 0 && std::fabs(at.x) > h.x && std::fabs(at.y) > h.y) {
        Vec2 corner(std::copysign(h.x, at.x), std::copysign(h.y, at.y));
        // From a corner square the flat sides can be reached only through the corner's circle, so
        // missing the circle is missing the rectangle. With h (1, 1), radius 0.5 and a ray along
        // (1, 0) at height 1.4, the square is entered at x -1.5 but the circle is met at -1.3,
        // with normal (-0.6, 0.8).
        auto t = RayCircle(o, d, corner, radius, distance);
        if (!t) return std::nullopt;
        enter = *t;
        at = o + d * enter;
        normal = glm::normalize(at - corner);
        contact = corner;
    } else {
        // The side entered last faces against the movement on its axis; stepping back by the
        // radius from the centre gives the touching point.
        normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
        contact = glm::clamp(at - normal * radius, -h, h);
    }
    return PlanarHit{enter, s.center2 + toWorld(contact), toWorld(normal), s.center2 + toWorld(at)};
}

}  // namespace

std::optional<PlanarHit> CastPlanar(const PosedShape& shape, const Vec2& origin, float radius, const Vec2& direction,
                                    float distance) {
    switch (shape.kind) {
        case PosedShape::Kind::Sphere:
            return CastCircle(shape, origin, radius, direction, distance);
        case PosedShape::Kind::Box:
            return CastRectangle(shape, origin, radius, direction, distance);
        case PosedShape::Kind::Mesh:
            return std::nullopt;
    }
    return std::nullopt;
}
