/*
 * Answers the game's physics queries by running them on the current scene's engine and turning the
 * owner ids in the results into collider components. Queries with many ray or circle hits go
 * through the Convert template, which lends the engine a stack buffer; Raycast and OverlapSphere
 * do their own conversion.
 */
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

// Every collider of the engine was added by its component.
Collider* ColliderOf(EntityId owner) { return static_cast<Collider*>(Entity::Find(owner)); }

Hit2D Convert(const RaycastHit2D& h) {
    return {ColliderOf(h.owner), h.point, h.normal, h.centroid, h.distance, h.fraction};
}

// The engine writes into a scratch array of its own hit type, then the hits become components'.
template <class EngineHit, class GameHit, class Cast>
int Convert(std::span<GameHit> hits, Cast cast) {
    // At most 64 hits come back however large the caller's span is. A span of 10 lends the engine
    // 10 entries, so the copy stays inside both arrays as long as the cast returns no more than it
    // was lent.
    constexpr size_t kMax = 64;
    EngineHit scratch[kMax];
    int n = cast(std::span<EngineHit>(scratch, std::min(kMax, hits.size())));
    for (int i = 0; i < n; ++i) {
        // The choice must be made at compile time: the Convert for single hits takes only
        // RaycastHit2D, so the other branch would not compile for 3D hits.
        if constexpr (std::is_same_v<GameHit, Hit>)
            hits[i] = {ColliderOf(scratch[i].owner), scratch[i].point, scratch[i].normal, scratch[i].distance};
        else
            hits[i] = Convert(scratch[i]);
    }
    return n;
}

}  // namespace

namespace Physics {

std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           bool includeTriggers) {
    auto hit = PhysicsScene::Current().engine().Raycast(origin, direction, maxDistance, layerMask, includeTriggers);
    if (!hit) return std::nullopt;
    return Hit{ColliderOf(hit->owner), hit->point, hit->normal, hit->distance};
}

int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, std::span<Hit> hits,
               bool includeTriggers) {
    // Capturing by reference is fine because Convert calls the lambda before it returns.
    return Convert<RaycastHit>(hits, [&](std::span<RaycastHit> out) {
        return PhysicsScene::Current().engine().RaycastAll(origin, direction, maxDistance, layerMask, out,
                                                           includeTriggers);
    });
}

int OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, std::span<Collider*> out,
                  bool includeTriggers) {
    // The answer is capped at 256 colliders, or at the size of `out` if that is smaller.
    constexpr size_t kMax = 256;
    ColliderId ids[kMax];
    PhysicsWorld& engine = PhysicsScene::Current().engine();
    int n = engine.OverlapSphere(center, radius, layerMask, std::span<ColliderId>(ids, std::min(kMax, out.size())),
                                 includeTriggers);
    // The ids are resolved at once on the same engine that produced them, because collider()
    // throws for an id whose collider has since been removed.
    for (int i = 0; i < n; ++i) out[i] = ColliderOf(engine.collider(ids[i]).owner);
    return n;
}

int Raycast2D(const Vec2& origin, const Vec2& direction, float distance, uint32_t layerMask, std::span<Hit2D> hits,
              bool includeTriggers) {
    return Convert<RaycastHit2D>(hits, [&](std::span<RaycastHit2D> out) {
        return PhysicsScene::Current().engine().Raycast2D(origin, direction, distance, layerMask, out, includeTriggers);
    });
}

int CircleCast2D(const Vec2& origin, float radius, const Vec2& direction, float distance, uint32_t layerMask,
                 std::span<Hit2D> hits, bool includeTriggers) {
    return Convert<RaycastHit2D>(hits, [&](std::span<RaycastHit2D> out) {
        return PhysicsScene::Current().engine().CircleCast2D(origin, radius, direction, distance, layerMask, out,
                                                             includeTriggers);
    });
}

}  // namespace Physics
