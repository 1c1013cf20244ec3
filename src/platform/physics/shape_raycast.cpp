/*
 * Casts a ray against one posed shape, choosing the method by the shape's kind. A sphere is solved
 * as a quadratic, a box by clipping the ray against its three pairs of faces in the box's own
 * frame, and a mesh by moving the ray into mesh space and handing it to the mesh's hierarchy. The
 * unit direction is what makes the ray parameter t a distance in world units throughout.
 */
#include "platform/physics/shape_raycast.h"

#include <cmath>

namespace {

std::optional<ShapeRayHit> RaySphere(const PosedShape& s, const Vec3& origin, const Vec3& direction,
                                     float maxDistance) {
    Vec3 m = origin - s.center;
    // With a unit direction the hit solves t*t + 2*b*t + c = 0. From 5 away, straight at a radius
    // of 1, c = 24, b = -5 and the discriminant is 1, so t = 5 - 1 = 4.
    float c = glm::dot(m, m) - s.radius * s.radius;
    if (c <= 0) return std::nullopt;  // Starts inside.
    float b = glm::dot(m, direction);
    if (b > 0) return std::nullopt;  // Outside and facing away.
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    Vec3 point = origin + direction * t;
    return ShapeRayHit{t, point, glm::normalize(point - s.center)};
}

std::optional<ShapeRayHit> RayBox(const PosedShape& box, const Vec3& origin, const Vec3& direction, float maxDistance) {
    glm::mat3 toLocal = glm::transpose(box.axes);
    Vec3 o = toLocal * (origin - box.center);
    Vec3 d = toLocal * direction;
    float enter = -1e30f, leave = 1e30f;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces either stays between them or misses; dividing by a
        // component near zero would give infinities or NaN.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -box.half[i] || o[i] > box.half[i]) return std::nullopt;
            continue;
        }
        float inv = 1.0f / d[i];
        // For o = -3, d = 1 and a half size of 1, the ray is between the faces from t = 2 to 4.
        // The latest entry over the axes is the hit, and the box is missed if it comes after the
        // earliest exit.
        float a = (-box.half[i] - o[i]) * inv;
        float b = (box.half[i] - o[i]) * inv;
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, enterAxis = i;
        leave = std::min(leave, b);
        if (enter > leave) return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;  // Inside, behind or too far.
    // The ray enters through the face that looks against its direction on that axis.
    Vec3 normal = box.axes[enterAxis] * (d[enterAxis] > 0 ? -1.0f : 1.0f);
    return ShapeRayHit{enter, origin + direction * enter, normal};
}

std::optional<ShapeRayHit> RayMesh(const PosedShape& mesh, const Vec3& origin, const Vec3& direction,
                                   float maxDistance) {
    if (!mesh.mesh) return std::nullopt;
    // In mesh space the ray keeps its parameter, so t stays a world distance.
    Vec3 o = mesh.WorldToMesh(origin);
    // Subtracting two mapped points drops the translation. The result must not be normalised, or t
    // would no longer be a world distance.
    Vec3 d = mesh.WorldToMesh(origin + direction) - o;
    const Vec3& scale = mesh.placement.scale;
    // An odd number of negative scales mirrors the mesh and reverses its winding, so the other
    // faces are visible.
    bool flipped = scale.x * scale.y * scale.z < 0;
    auto hit = mesh.mesh->Raycast(o, d, maxDistance, flipped);
    if (!hit) return std::nullopt;
    // Normals map by the inverse transpose of rotation x scale.
    Vec3 normal = glm::normalize(mesh.axes * (hit->normal / scale)) * (flipped ? -1.0f : 1.0f);
    return ShapeRayHit{hit->t, origin + direction * hit->t, normal};
}

}  // namespace

std::optional<ShapeRayHit> RaycastShape(const PosedShape& shape, const Vec3& origin, const Vec3& direction,
                                        float maxDistance) {
    switch (shape.kind) {
        case PosedShape::Kind::Sphere:
            return RaySphere(shape, origin, direction, maxDistance);
        case PosedShape::Kind::Box:
            return RayBox(shape, origin, direction, maxDistance);
        case PosedShape::Kind::Mesh:
            return RayMesh(shape, origin, direction, maxDistance);
    }
    return std::nullopt;
}
