#pragma once
// The values that pass between the physics world and the scene: handles to colliders and bodies, their descriptions,
// the contact events of a step and the hits of queries. Everything is keyed by the owner's EntityId, which the
// engine only carries.

#include <cstdint>

#include "platform/core/entity.h"
#include "platform/physics/collider_shape.h"

/// A collider of one world: a slot and a generation, empty (slot 0) by default, stale once the collider is removed.
struct ColliderId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ColliderId&) const = default;
    explicit operator bool() const { return slot != 0; }
};

/// A body of one world, as ColliderId.
struct BodyId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const BodyId&) const = default;
    explicit operator bool() const { return slot != 0; }
};

/// Gravity in m/s^2, for bodies that use it.
inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// A moving thing. A kinematic body moves only where the scene puts it, and its velocity, the scene's to set, serves
/// only relative velocities and pushing; any other body integrates its velocity (and gravity, when it uses it) and
/// is pushed out of solid colliders. The engine keeps `rotation` for the scene and never turns a body. Units:
/// metres, seconds.
struct Body {
    EntityId owner;
    Vec3 position{0};
    Quat rotation = glm::identity<Quat>();
    Vec3 velocity{0};
    bool isKinematic = false;
    bool useGravity = true;
};

/// A shape that contacts and queries see. A collider with a body moves with it during a step; one without stands
/// still, and two such never touch. `placement` is where the scene's transform puts it.
struct ColliderState {
    EntityId owner;
    ColliderShape shape = SphereShape{};
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    Placement placement;
    BodyId body;
};

enum class ContactPhase : uint8_t { Enter, Stay, Exit };
enum class ContactKind : uint8_t { Trigger, Collision };

/// How two colliders touch, as seen from collider a.
struct ContactRecord {
    Vec3 point{0};             ///< Midway through the overlap, in the world.
    Vec3 normal{0};            ///< Unit, from b towards a.
    float depth = 0;           ///< How far they overlap along the normal, in metres.
    Vec3 relativeVelocity{0};  ///< a's body velocity minus b's (a collider without a body is still).

    /// The same contact as seen from b.
    ContactRecord Flipped() const { return {point, -normal, depth, -relativeVelocity}; }
};

/// One contact of a step, to be told to both sides: a is the collider of the pair enabled first, and the record is
/// as a sees it (Flipped() for b). An exit carries the record of the last step in which the pair touched.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ContactKind kind = ContactKind::Trigger;
    ColliderId a, b;
    EntityId ownerA, ownerB;
    ContactRecord record;
};

struct RaycastHit {
    ColliderId collider;
    EntityId owner;
    Vec3 point{0};
    Vec3 normal{0};  ///< Unit, facing the ray.
    float distance = 0;
};

struct RaycastHit2D {
    ColliderId collider;
    EntityId owner;
    Vec2 point{0};
    Vec2 normal{0};
    Vec2 centroid{0};    ///< Where the cast circle's centre stands at the hit (the point itself for a ray).
    float distance = 0;  ///< Along the cast; 0 for a cast that starts overlapping.
    float fraction = 0;  ///< distance over the cast's length (0 for a cast of length 0).
};
