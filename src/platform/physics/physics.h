#pragma once
// The physics of the current world, as the game sees it: one physics world per scene world, stepped at the physics
// phase of every step, and the queries, which answer with collider components.

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/physics/physics_world.h"

class Collider;
class Rigidbody;
class World;

struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct Hit2D {
    Collider* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    Vec2 centroid{0};
    float distance = 0;
    float fraction = 0;
};

/// Keeps a world's colliders and bodies in its physics world and tells contacts to their components.
class PhysicsScene {
public:
    /// The physics of the current world, made on first use.
    static PhysicsScene& Current();
    /// Makes the world step its physics; done by the application loop and by tests that need contacts.
    static void Install(World& world);

    PhysicsWorld& engine() { return engine_; }
    void Step(float seconds);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void ShapeChanged(Collider& collider);

private:
    void Sync();
    void Attach(Collider& collider);
    void Dispatch(const ContactEvent& event);
    template <class T>
    static void Enlist(std::vector<T*>& list, T& item);
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item);

    PhysicsWorld engine_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
};

namespace Physics {
std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask = Layers::AllMask, bool includeTriggers = true);
/// Every collider the ray meets, nearest first; fills `hits` and returns how many.
int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, std::span<Hit> hits,
               bool includeTriggers = true);
/// The colliders overlapping the sphere, in a fixed order; fills `out` and returns how many.
int OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, std::span<Collider*> out,
                  bool includeTriggers = true);
int Raycast2D(const Vec2& origin, const Vec2& direction, float distance, uint32_t layerMask, std::span<Hit2D> hits,
              bool includeTriggers = true);
int CircleCast2D(const Vec2& origin, float radius, const Vec2& direction, float distance, uint32_t layerMask,
                 std::span<Hit2D> hits, bool includeTriggers = true);
}  // namespace Physics
