#pragma once
// The shapes a collider can have, the placement that the scene gives it, and the posed form that the engine tests
// against: the shape in world space with its bounds and its projection on the xy-plane (sphere -> circle, box -> its
// xy rectangle as rotated about z; meshes have no projection).

#include <cstdint>
#include <memory>
#include <variant>

#include "platform/physics/aabb.h"
#include "platform/physics/triangle_mesh.h"

/// A sphere about `center` (in the collider's own space); its world radius grows with the largest scale.
struct SphereShape {
    Vec3 center{0};
    float radius = 0.5f;
};

/// A box about `center` with edge lengths `size`, both in the collider's own space, turned by the rotation.
struct BoxShape {
    Vec3 center{0};
    Vec3 size{1};
};

/// A shared triangle list, scaled, turned and placed by the placement. It meets spheres, boxes and rays; two meshes
/// never touch each other, and 2D queries do not see meshes.
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
};

using ColliderShape = std::variant<SphereShape, BoxShape, MeshShape>;

/// Where a collider stands in the world: position, rotation and lossy scale of its transform.
struct Placement {
    Vec3 position{0};
    Quat rotation = glm::identity<Quat>();
    Vec3 scale{1};
};

/// A shape as it stands in the world.
struct PosedShape {
    enum class Kind : uint8_t { Sphere, Box, Mesh };
    Kind kind = Kind::Sphere;
    Vec3 center{0};                      ///< Sphere and box.
    float radius = 0;                    ///< Sphere.
    glm::mat3 axes{1};                   ///< Box and mesh: the unit axes of the rotation, as columns.
    Vec3 half{0};                        ///< Box: half the edge lengths.
    const TriangleMesh* mesh = nullptr;  ///< Mesh, owned by the collider's shape.
    Placement placement;                 ///< Mesh: the placement that maps mesh space to the world.
    Aabb box;                            ///< World bounds (for a box or sphere also covering its xy projection).

    // The projection on the xy-plane: a circle (sphere) or a rectangle turned about z (box).
    Vec2 center2{0};
    Vec2 half2{0};     ///< Rectangle: half extents along axis2 and its perpendicular.
    Vec2 axis2{1, 0};  ///< Rectangle: the unit direction of its first side.

    // From the placement's position: to `center`, to the bounds' centre, and the bounds' half extents.
    Vec3 centerOffset{0};
    Vec3 boundsOffset{0};
    Vec3 boundsReach{0};

    /// Puts the shape's placement at `position` without turning or scaling it; everything follows from the
    /// position afresh, so moving often gathers no rounding.
    void MoveTo(const Vec3& position);
    /// A point of mesh space in the world, and a world point in mesh space.
    Vec3 MeshToWorld(const Vec3& local) const;
    Vec3 WorldToMesh(const Vec3& world) const;
};

PosedShape Pose(const ColliderShape& shape, const Placement& placement);
