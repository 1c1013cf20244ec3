#pragma once
// A small helper for the physics tests: a world and short ways to put colliders and bodies in it.

#include <vector>

#include "platform/physics/physics_world.h"

namespace physics_test {

inline EntityId Owner(uint32_t n) { return {n, 1}; }

/// A square mesh of side 2 x half about `center`, across the unit axes `u` and `v`, facing along cross(v, u).
inline std::shared_ptr<const TriangleMesh> Square(const Vec3& center, const Vec3& u, const Vec3& v, float half) {
    std::vector<Vec3> corners = {center - u * half - v * half, center - u * half + v * half,
                                 center + u * half + v * half, center + u * half - v * half};
    return std::make_shared<TriangleMesh>(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

struct Scene {
    PhysicsWorld world;

    ColliderId Static(const ColliderShape& shape, const Vec3& at, bool trigger = false, int layer = 0) {
        ColliderState c;
        c.owner = Owner(static_cast<uint32_t>(world.ColliderCount() + 1));
        c.shape = shape;
        c.placement.position = at;
        c.isTrigger = trigger;
        c.layer = layer;
        return world.AddCollider(c);
    }

    struct Mover {
        BodyId body;
        ColliderId collider;
    };

    Mover Moving(const ColliderShape& shape, const Vec3& at, bool kinematic = true, int layer = 0) {
        Body b;
        b.position = at;
        b.isKinematic = kinematic;
        BodyId body = world.AddBody(b);
        ColliderState c;
        c.owner = Owner(static_cast<uint32_t>(world.ColliderCount() + 1));
        c.shape = shape;
        c.placement.position = at;
        c.layer = layer;
        c.body = body;
        return {body, world.AddCollider(c)};
    }

    /// Puts a body and its collider somewhere, as the scene does when a transform changes.
    void Place(const Mover& m, const Vec3& at) {
        world.body(m.body).position = at;
        Placement p = world.collider(m.collider).placement;
        p.position = at;
        world.SetPlacement(m.collider, p);
    }

    /// Steps once and returns the phases of the events, in order.
    std::vector<ContactPhase> Step(float dt = 1.0f / 120) {
        world.Step(dt);
        std::vector<ContactPhase> phases;
        for (const ContactEvent& e : world.events()) phases.push_back(e.phase);
        return phases;
    }
};

}  // namespace physics_test
