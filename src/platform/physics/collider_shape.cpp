/*
 * Turns a collider's shape and placement into a world-space form with bounds and an xy projection,
 * and moves that form without posing it again. Pose picks the branch for the shape held in the
 * variant, and Finish then records offsets from the placement's position. MoveTo adds those
 * offsets to a new position, so it gives right results only on a shape that came through Pose and
 * whose rotation, scale and shape have not changed since.
 */
#include "platform/physics/collider_shape.h"

#include <cmath>

namespace {

// Scale components of zero would make the inverse blow up; a mesh flattened to nothing keeps a sliver of depth.
Vec3 SafeInverse(const Vec3& s) {
    Vec3 r;
    // The sign survives the clamp, so a mirrored axis stays mirrored: -1e-20 is treated as -1e-12,
    // and a scale of 0 inverts to 1e12 instead of infinity.
    for (int i = 0; i < 3; ++i) r[i] = 1.0f / (std::fabs(s[i]) > 1e-12f ? s[i] : std::copysign(1e-12f, s[i]));
    return r;
}

}  // namespace

void PosedShape::MoveTo(const Vec3& position) {
    placement.position = position;
    center = position + centerOffset;
    box = Aabb::Around(position + boundsOffset, boundsReach);
    center2 = {center.x, center.y};
}

Vec3 PosedShape::MeshToWorld(const Vec3& local) const { return placement.position + axes * (placement.scale * local); }

// Undoes MeshToWorld in reverse order: position, rotation, scale. The transpose is the inverse
// only while `axes` is a pure rotation, which normalizing the quaternion in PoseShape ensures.
Vec3 PosedShape::WorldToMesh(const Vec3& world) const {
    return SafeInverse(placement.scale) * (glm::transpose(axes) * (world - placement.position));
}

namespace {

float MaxAbs(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The bounds need their own offset because a mesh's box is seldom centred on its placement's
// position, while its `center` is exactly that position.
PosedShape Finish(PosedShape posed) {
    posed.centerOffset = posed.center - posed.placement.position;
    posed.boundsOffset = posed.box.center() - posed.placement.position;
    posed.boundsReach = posed.box.extents();
    return posed;
}

PosedShape PoseShape(const ColliderShape& shape, const Placement& placement) {
    PosedShape posed;
    posed.placement = placement;
    posed.axes = glm::mat3_cast(glm::normalize(placement.rotation));
    const glm::mat3& axes = posed.axes;

    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        posed.kind = PosedShape::Kind::Sphere;
        posed.center = placement.position + axes * (placement.scale * sphere->center);
        // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) becomes
        // 1.5.
        posed.radius = std::fabs(sphere->radius) * MaxAbs(placement.scale);
        posed.box = Aabb::Around(posed.center, Vec3(posed.radius));
        posed.center2 = {posed.center.x, posed.center.y};
        posed.half2 = {posed.radius, posed.radius};
        return posed;
    }

    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        posed.kind = PosedShape::Kind::Box;
        posed.center = placement.position + axes * (placement.scale * box->center);
        // The absolute value keeps the half extents from going negative under a mirroring scale or
        // a negative size.
        posed.half = glm::abs(box->size * placement.scale) * 0.5f;
        Vec3 reach =
            glm::abs(axes[0]) * posed.half.x + glm::abs(axes[1]) * posed.half.y + glm::abs(axes[2]) * posed.half.z;
        posed.box = Aabb::Around(posed.center, reach);

        // The xy rectangle, turned by the rotation's angle about z (the direction of the box's x axis in xy).
        posed.center2 = {posed.center.x, posed.center.y};
        posed.half2 = {posed.half.x, posed.half.y};
        Vec2 side(axes[0].x, axes[0].y);
        float length = glm::length(side);
        // When the box's x axis points along z its projection has no usable direction, so the
        // rectangle falls back to the world x axis.
        posed.axis2 = length > 1e-6f ? side / length : Vec2(1, 0);
        Vec2 u = posed.axis2, v(-u.y, u.x);
        Vec2 reach2 = glm::abs(u) * posed.half2.x + glm::abs(v) * posed.half2.y;
        // A tilted box's rectangle can stick out of its 3D bounds. With half extents (2, 1, 1) and
        // a quarter turn about y, the box reaches 1 in x but the rectangle reaches 2, so the
        // bounds widen to cover both.
        posed.box.min.x = std::min(posed.box.min.x, posed.center.x - reach2.x);
        posed.box.max.x = std::max(posed.box.max.x, posed.center.x + reach2.x);
        posed.box.min.y = std::min(posed.box.min.y, posed.center.y - reach2.y);
        posed.box.max.y = std::max(posed.box.max.y, posed.center.y + reach2.y);
        return posed;
    }

    const auto& mesh = std::get<MeshShape>(shape);
    posed.kind = PosedShape::Kind::Mesh;
    posed.mesh = mesh.mesh.get();
    posed.center = placement.position;
    // The kind stays Mesh and `mesh` may be null here; the bounds shrink to the placement's
    // position.
    if (!posed.mesh || posed.mesh->TriangleCount() == 0) {
        posed.box = Aabb::Around(placement.position, Vec3(0));
        return posed;
    }
    const Aabb& local = posed.mesh->box();
    posed.box = {posed.MeshToWorld(local.min), posed.MeshToWorld(local.min)};
    // Rotation or a negative scale can make any corner the extreme one, so all eight are included.
    // Corner 0 seeds the box; corner 5 (binary 101) takes max x, min y and max z.
    for (int corner = 1; corner < 8; ++corner) {
        Vec3 p(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
               corner & 4 ? local.max.z : local.min.z);
        posed.box.Grow(posed.MeshToWorld(p));
    }
    return posed;
}

}  // namespace

PosedShape Pose(const ColliderShape& shape, const Placement& placement) { return Finish(PoseShape(shape, placement)); }
