// The queries of PhysicsWorld: 3D rays, sphere overlaps and the 2D casts. None allocates.

#include <cmath>
#include <limits>

#include "platform/physics/physics_world.h"
#include "platform/physics/planar_cast.h"
#include "platform/physics/shape_overlap.h"
#include "platform/physics/shape_raycast.h"

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Puts `item` into the first `count` entries of `out`, kept sorted by `before`, dropping the last when full.
// Returns the new count.
template <class T, class Before>
int InsertSorted(std::span<T> out, int count, const T& item, Before&& before) {
    int capacity = static_cast<int>(out.size());
    // With no room there is no last entry to compare against, so an empty span ends here and the
    // query returns 0.
    if (capacity == 0) return 0;
    if (count == capacity) {
        // When full, an item that does not sort before the last entry is dropped, so a tie keeps
        // what is there. Otherwise the count falls by one and the last entry is overwritten. With
        // room for 3 holding distances 1, 4, 6, an item at 2 moves 4 to index 2, lands at index 1
        // and the count is 3 again.
        if (!before(item, out[count - 1])) return count;
        --count;
    }
    int at = count;
    while (at > 0 && before(item, out[at - 1])) {
        out[at] = out[at - 1];
        --at;
    }
    out[at] = item;
    return count + 1;
}

}  // namespace

// Bit n of the mask stands for layer n, so mask 5 lets through layers 0 and 2; the shift is
// defined only for layers 0 to 31. Enabled is not tested here, because only enabled colliders have
// a proxy in a tree and the queries reach colliders through the trees.
bool PhysicsWorld::Accepts(const ColliderSlot& c, uint32_t layerMask, bool includeTriggers) const {
    return ((layerMask >> c.collider.layer) & 1u) && (includeTriggers || !c.collider.isTrigger);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool includeTriggers) const {
    float length = glm::length(direction);
    // Written as a negation so that a NaN distance is turned away along with a negative one. A
    // zero direction has to leave before the division below.
    if (length == 0 || !(maxDistance >= 0)) return std::nullopt;
    Vec3 d = direction / length;
    std::optional<RaycastHit> best;
    uint32_t bestSerial = 0;
    // Works as a shrinking search: each call tests against the best distance so far and hands that
    // distance back, so later candidates need only be looked at up to it. A collider that is
    // filtered out leaves the limit as it was.
    auto visit = [&](uint32_t slot, float) {
        const ColliderSlot& c = colliders_[slot];
        float limit = best ? best->distance : maxDistance;
        if (!Accepts(c, layerMask, includeTriggers)) return limit;
        auto hit = RaycastShape(c.posed, origin, d, limit);
        // At equal distances the collider with the lower serial, the one added earlier, wins, so
        // the order in which the trees visit the two does not decide between them.
        if (hit &&
            (!best || hit->distance < best->distance || (hit->distance == best->distance && c.serial < bestSerial))) {
            best = RaycastHit{IdOf(slot), c.collider.owner, hit->point, hit->normal, hit->distance};
            bestSerial = c.serial;
        }
        return best ? best->distance : maxDistance;
    };
    SlabRay ray(origin, d);
    stillTree_.RayCast(ray, maxDistance, visit);
    // The second tree starts from the best hit of the first, so a moving collider counts only if
    // it is at least as near.
    bodyTree_.RayCast(ray, best ? best->distance : maxDistance, visit);
    return best;
}

int PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                             std::span<RaycastHit> hits, bool includeTriggers) const {
    float length = glm::length(direction);
    if (length == 0 || !(maxDistance >= 0)) return 0;
    Vec3 d = direction / length;
    // Serials break ties in distance, which gives the hits a fixed order whichever tree they come
    // from.
    auto before = [this](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return colliders_[x.collider.slot].serial < colliders_[y.collider.slot].serial;
    };
    int count = 0;
    // Unlike Raycast, the limit stays at maxDistance throughout, since farther hits are wanted
    // too; InsertSorted drops the farthest once the span is full.
    auto visit = [&](uint32_t slot, float) {
        const ColliderSlot& c = colliders_[slot];
        if (!Accepts(c, layerMask, includeTriggers)) return maxDistance;
        if (auto hit = RaycastShape(c.posed, origin, d, maxDistance))
            count = InsertSorted(
                hits, count, RaycastHit{IdOf(slot), c.collider.owner, hit->point, hit->normal, hit->distance}, before);
        return maxDistance;
    };
    SlabRay ray(origin, d);
    stillTree_.RayCast(ray, maxDistance, visit);
    bodyTree_.RayCast(ray, maxDistance, visit);
    return count;
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, std::span<ColliderId> out,
                                bool includeTriggers) const {
    // The probe is posed like a collider's shape, so its box can pick candidates from the trees
    // and TestOverlap can then settle each one exactly. Only the yes or no of that test is used
    // here.
    PosedShape probe = Pose(SphereShape{center, radius}, Placement{});
    auto before = [this](ColliderId x, ColliderId y) { return colliders_[x.slot].serial < colliders_[y.slot].serial; };
    int count = 0;
    auto visit = [&](uint32_t slot) {
        const ColliderSlot& c = colliders_[slot];
        Overlap overlap;
        if (Accepts(c, layerMask, includeTriggers) && TestOverlap(probe, c.posed, overlap))
            count = InsertSorted(out, count, IdOf(slot), before);
        // The search goes on even when the span is full, because a collider visited later may have
        // a lower serial and displace one already kept.
        return true;
    };
    stillTree_.Query(probe.box, visit);
    bodyTree_.Query(probe.box, visit);
    return count;
}

int PhysicsWorld::Raycast2D(const Vec2& origin, const Vec2& direction, float distance, uint32_t layerMask,
                            std::span<RaycastHit2D> hits, bool includeTriggers) const {
    return Cast2D(origin, 0, direction, distance, layerMask, hits, includeTriggers);
}

int PhysicsWorld::CircleCast2D(const Vec2& origin, float radius, const Vec2& direction, float distance,
                               uint32_t layerMask, std::span<RaycastHit2D> hits, bool includeTriggers) const {
    // A negative radius is taken by its size; left negative, it would turn the search region
    // inside out, with min above max.
    return Cast2D(origin, std::fabs(radius), direction, distance, layerMask, hits, includeTriggers);
}

int PhysicsWorld::Cast2D(const Vec2& origin, float radius, const Vec2& direction, float distance, uint32_t layerMask,
                         std::span<RaycastHit2D> hits, bool includeTriggers) const {
    float length = glm::length(direction);
    Vec2 d = length > 0 ? direction / length : Vec2(0);
    // A zero direction or a distance that is zero, negative or NaN becomes a plain overlap test at
    // the origin, where the 3D rays would return nothing for a zero direction.
    if (length == 0 || !(distance > 0)) distance = 0;

    // The swept circle's bounds in xy, through all z.
    Aabb region{{origin.x, origin.y, -Infinity}, {origin.x, origin.y, Infinity}};
    for (int i = 0; i < 2; ++i) {
        // An axis without movement is kept apart because 0 times an infinite distance is NaN. For
        // the rest, origin (2, 3), direction (1, 0), distance 4 and radius 0.5 give a region of x
        // from 1.5 to 6.5 and y from 2.5 to 3.5.
        float end = d[i] == 0 ? origin[i] : origin[i] + d[i] * distance;
        region.min[i] = std::min(origin[i], end) - radius;
        region.max[i] = std::max(origin[i], end) + radius;
    }
    auto before = [this](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return colliders_[x.collider.slot].serial < colliders_[y.collider.slot].serial;
    };
    int count = 0;
    auto visit = [&](uint32_t slot) {
        const ColliderSlot& c = colliders_[slot];
        if (!Accepts(c, layerMask, includeTriggers)) return true;
        // The region only picks candidates by their boxes; this is the exact test, and it is also
        // where meshes fall out, as they give no hit.
        auto hit = CastPlanar(c.posed, origin, radius, d, distance);
        if (!hit) return true;
        // The share of the cast covered at the hit: 3 along a cast of 12 gives 0.25. A cast of
        // zero or infinite distance reports 0, which avoids dividing 0 by 0.
        float fraction = distance > 0 && std::isfinite(distance) ? hit->distance / distance : 0;
        count = InsertSorted(
            hits, count,
            RaycastHit2D{IdOf(slot), c.collider.owner, hit->point, hit->normal, hit->centroid, hit->distance, fraction},
            before);
        return true;
    };
    stillTree_.Query(region, visit);
    bodyTree_.Query(region, visit);
    return count;
}
