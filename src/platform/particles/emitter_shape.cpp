#include "platform/particles/emitter_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/particles/particle_modules.h"

namespace {

/// How far out from the centre (0..1) a start lies whose point of a unit ball or disc is `length` out: the whole
/// depth for thickness 1, the surface alone for 0.
float Depth(float length, float thickness) {
    float t = Math::Clamp01(thickness);
    return 1 - t * (1 - length);
}

/// A point within the unit ball as a direction and a length; the direction is never zero.
void BallPoint(Vec3& direction, float& length) {
    Vec3 p = Random::InsideUnitSphere();
    length = glm::length(p);
    direction = length > 1e-4f ? p / length : Random::OnUnitSphere();
}

ShapePoint Sample(const ShapeModule& s) {
    ShapePoint out;
    switch (s.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vec3 d;
            float length;
            BallPoint(d, length);
            if (s.shape == EmitterShape::Hemisphere && d.z < 0) d.z = -d.z;
            out.position = d * (s.radius * Depth(length, s.radiusThickness));
            out.direction = d;
            break;
        }
        case EmitterShape::Cone: {
            Vec2 c = Random::InsideUnitCircle();
            float length = glm::length(c);
            Vec2 outward = length > 1e-4f ? c / length : Vec2(1, 0);
            float r = Depth(length, s.radiusThickness);
            out.position = Vec3(outward * (s.radius * r), 0);
            // Rays from an apex behind the disc: the rim leans out by the full angle, the centre goes straight.
            float slope = std::tan(std::clamp(s.angle, 0.0f, 89.9f) * Math::Deg2Rad);
            out.direction = glm::normalize(Vec3(outward * (r * slope), 1));
            break;
        }
        case EmitterShape::Box:
            out.position =
                Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * s.boxSize;
            break;
        case EmitterShape::Circle: {
            float a = Random::Range(0.0f, std::clamp(s.arc, 0.0f, 360.0f)) * Math::Deg2Rad;
            Vec3 outward(std::cos(a), std::sin(a), 0);
            // The square root spreads starts evenly over the disc's area.
            float r = Depth(std::sqrt(Random::Value()), s.radiusThickness);
            out.position = outward * (s.radius * r);
            out.direction = outward;
            break;
        }
        case EmitterShape::Edge:
            out.position = Vec3(Random::Range(-s.radius, s.radius), 0, 0);
            break;
    }
    if (s.randomDirectionAmount > 0) {
        Vec3 mixed = glm::mix(out.direction, Random::OnUnitSphere(), Math::Clamp01(s.randomDirectionAmount));
        float length = glm::length(mixed);
        out.direction = length > 1e-4f ? mixed / length : out.direction;
    }
    return out;
}

}  // namespace

ShapePoint SampleShape(const ShapeModule& shape) {
    if (!shape.enabled) return {};
    ShapePoint p = Sample(shape);
    if (shape.rotation != Vec3(0)) {
        Quat turn = Math::Euler(shape.rotation);
        p.position = turn * p.position;
        p.direction = turn * p.direction;
    }
    p.position += shape.position;
    return p;
}
