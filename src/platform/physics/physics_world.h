#pragma once
// The physics of one scene: bodies that move, colliders that stand or move with them, the contacts that a step finds
// between them, and ray, overlap and 2D cast queries. It knows nothing of scene objects: owners are opaque
// EntityIds, and the scene layer tells it where things stand and dispatches the events of each step.
//
// A step (1) integrates the non-kinematic bodies, (2) moves each body's colliders with it, (3) finds the pairs that
// overlap, (4) pushes non-kinematic bodies out of solid colliders, and (5) compares the pairs with the last step's,
// giving enter, stay and exit events. Only pairs with a body on at least one side, on layers that the layer table
// lets touch, both enabled and of different bodies, are looked at; a pair is a trigger contact when either side is a
// trigger and a collision contact otherwise. Nothing is swept: a teleport, a change of layer or of the table and a
// collider enabled all give an enter at the next step. A collider disabled or removed drops its pairs without an
// exit. Events stand in the order of their pair (colliders by the order in which they were last enabled), an exit
// before an enter of the same pair. A step in the steady state allocates nothing, and neither does a query.

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/aabb_tree.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_types.h"

class PhysicsWorld {
public:
    /// How far a pushed-out body is left inside what it rests on, so that it keeps touching, in metres.
    static constexpr float RestingDepth = 0.004f;

    PhysicsWorld();

    // Bodies. A stale handle throws std::out_of_range.
    BodyId AddBody(const Body& body);
    /// Its colliders stay, without a body.
    void RemoveBody(BodyId id);
    bool Contains(BodyId id) const;
    /// The body's fields, for the scene to read and set; the reference holds until the next AddBody.
    Body& body(BodyId id);
    const Body& body(BodyId id) const;

    // Colliders. A stale handle throws std::out_of_range, as does a body handle that is not of this world.
    ColliderId AddCollider(const ColliderState& collider);
    void RemoveCollider(ColliderId id);
    bool Contains(ColliderId id) const;
    const ColliderState& collider(ColliderId id) const;
    /// Where the collider stands now. In a step, a collider with a body moves by as much as the body does, so the
    /// scene sets a body and its colliders where they stand together, in either order.
    void SetPlacement(ColliderId id, const Placement& placement);
    void SetShape(ColliderId id, const ColliderShape& shape);
    void SetEnabled(ColliderId id, bool enabled);
    void SetLayer(ColliderId id, int layer);
    void SetTrigger(ColliderId id, bool isTrigger);
    void SetBody(ColliderId id, BodyId body);
    /// The world bounds of the collider as it stands.
    Bounds bounds(ColliderId id) const;

    /// Advances by `dt` seconds and fills events().
    void Step(float dt);
    /// The contact events of the last step, in order; valid until the next step.
    std::span<const ContactEvent> events() const { return events_; }

    // Queries see enabled colliders on the layers in `layerMask`. A 3D ray does not see a sphere or box that it starts
    // inside, nor the back of a mesh's triangles. `direction` need not be a unit vector.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      uint32_t layerMask = Layers::AllMask, bool includeTriggers = true) const;
    /// Every collider the ray meets, nearest first (each once, at its nearest hit); keeps the nearest hits.size()
    /// and returns how many it wrote.
    int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                   std::span<RaycastHit> hits, bool includeTriggers = true) const;
    /// The colliders overlapping the sphere, in the order they were added; keeps the first out.size().
    int OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, std::span<ColliderId> out,
                      bool includeTriggers = true) const;
    /// 2D casts on the xy-plane against the projections of spheres and boxes, nearest first, keeping the nearest
    /// hits.size(). A cast that starts overlapping a collider hits it at distance 0, so a circle cast of distance 0
    /// finds what the circle overlaps where it stands.
    int Raycast2D(const Vec2& origin, const Vec2& direction, float distance, uint32_t layerMask,
                  std::span<RaycastHit2D> hits, bool includeTriggers = true) const;
    int CircleCast2D(const Vec2& origin, float radius, const Vec2& direction, float distance, uint32_t layerMask,
                     std::span<RaycastHit2D> hits, bool includeTriggers = true) const;

    size_t ColliderCount() const { return colliderCount_; }
    size_t BodyCount() const { return bodyCount_; }

private:
    struct BodySlot {
        Body body;
        uint32_t generation = 1;
        bool alive = false;
        Vec3 stepStart{0};  // Where the body stood when the step began.
    };
    struct ColliderSlot {
        ColliderState collider;
        PosedShape posed;
        uint32_t generation = 1;
        bool alive = false;
        int32_t proxy = AabbTree::None;  // In its tree (see TreeOf) while alive and enabled.
        uint32_t serial = 0;             // Order of adding.
        uint32_t incarnation = 0;        // Order of the last enabling; a pair lives only as long as both are.
        int32_t moving = -1;             // Index in moving_ while it has a body.
        Vec3 bodyAt{0};                  // Within a step, where its body stood when `posed` was last brought along.
    };
    struct Pair {
        uint64_t key;  // a's incarnation, then b's, a's being the lower.
        ColliderId a, b;
        ContactKind kind;
        ContactRecord record;
    };

    BodySlot& LiveBody(BodyId id, const char* where);
    const BodySlot& LiveBody(BodyId id, const char* where) const;
    ColliderSlot& LiveCollider(ColliderId id, const char* where);
    const ColliderSlot& LiveCollider(ColliderId id, const char* where) const;
    ColliderId IdOf(uint32_t slot) const { return {slot, colliders_[slot].generation}; }
    AabbTree& TreeOf(const ColliderSlot& c) { return c.moving >= 0 ? bodyTree_ : stillTree_; }

    void Attach(uint32_t slot, BodyId body);
    void Detach(uint32_t slot);
    void Repose(uint32_t slot);
    void BringAlong(uint32_t slot);
    void UpdateTree(uint32_t slot, const Vec3& displacement);
    void Enable(uint32_t slot);
    void Disable(uint32_t slot);
    Vec3 VelocityOf(const ColliderSlot& c) const;
    bool Pushable(const ColliderSlot& c) const;

    void FindPairs();
    void PushOut();
    void MakeEvents();
    bool StillLive(const Pair& pair) const;

    bool Accepts(const ColliderSlot& c, uint32_t layerMask, bool includeTriggers) const;
    int Cast2D(const Vec2& origin, float radius, const Vec2& direction, float distance, uint32_t layerMask,
               std::span<RaycastHit2D> hits, bool includeTriggers) const;

    std::vector<BodySlot> bodies_;
    std::vector<uint32_t> freeBodies_;
    std::vector<ColliderSlot> colliders_;
    std::vector<uint32_t> freeColliders_;
    std::vector<uint32_t> moving_;  // Slots of the colliders that have a body.
    size_t bodyCount_ = 0;
    size_t colliderCount_ = 0;
    uint32_t nextSerial_ = 1;
    uint32_t nextIncarnation_ = 1;
    // Still colliders sit in one tree, which changes only when the scene moves one; colliders with bodies sit in a
    // small tree of their own, and only they look for contacts.
    AabbTree stillTree_;
    AabbTree bodyTree_;

    std::vector<Pair> pairs_;     // This step's, sorted by key.
    std::vector<Pair> previous_;  // The last step's.
    std::vector<ContactEvent> events_;
};
