/*
 * Casts a ray or circle from the object's position along its right axis and works out where the
 * cast ends. With keepStartDirection, Created stores that axis once and direction() returns the
 * copy from then on; otherwise it reads the live axis. Checks and end() both go through
 * direction(), so the end point follows the line of the cast.
 */
#include "foundation/core/ray_checks.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void RayCheck::Describe(Type<RayCheck>& type) {
    type.Base<Component>()
        .Field("distance", &RayCheck::distance)
        .Field("layerMask", &RayCheck::layerMask)
        .Field("keepStartDirection", &RayCheck::keepStartDirection)
        .Field("startDirection", &RayCheck::startDirection);
}

void RayCheck::Created() {
    if (keepStartDirection) startDirection = transform().right();
}

Vec3 RayCheck::direction() const { return keepStartDirection ? startDirection : transform().right(); }

bool RayCheck::Check() { return Check(hitInfo); }

// A miss leaves `hit` untouched, so it may still hold an earlier hit; only the return value tells.
bool RayCheck::Check(Hit& hit) const {
    auto found = Physics::Raycast(transform().position(), direction(), distance, layerMask);
    if (!found) return false;
    hit = *found;
    return true;
}

Vec3 RayCheck::end() const { return transform().position() + direction() * distance; }

void Check2d::Describe(Type<Check2d>& type) {
    type.Base<Component>()
        .Field("distance", &Check2d::distance)
        .Field("layerMask", &Check2d::layerMask)
        .Field("keepStartDirection", &Check2d::keepStartDirection)
        .Field("maxHits", &Check2d::maxHits)
        .Field("startDirection", &Check2d::startDirection);
}

void Check2d::Created() {
    if (keepStartDirection) startDirection = transform().right();
    // A negative maxHits becomes 0 here, since cast to size_t it would ask for a huge vector.
    hitInfo.assign(static_cast<size_t>(maxHits > 0 ? maxHits : 0), Hit2D{});
}

// Rescaling keeps `distance` whole in the plane: axis (0.6, 0, 0.8) flattens to (0.6, 0) and
// becomes (1, 0).
Vec2 Check2d::direction() const {
    Vec3 axis = keepStartDirection ? startDirection : transform().right();
    Vec2 flat{axis.x, axis.y};
    float length = glm::length(flat);
    // The casts take a unit direction; an axis along z has none in the plane.
    return length > 0 ? flat / length : Vec2{0};
}

int Check2d::Check(std::vector<Hit2D>& hits) const {
    Vec3 position = transform().position();
    Vec2 origin{position.x, position.y};
    // A radius of 0 or below falls through to the ray cast.
    float radius = castRadius();
    if (radius > 0) return Physics::CircleCast2D(origin, radius, direction(), distance, layerMask, hits);
    return Physics::Raycast2D(origin, direction(), distance, layerMask, hits);
}

Vec2 Check2d::end() const {
    Vec3 position = transform().position();
    return Vec2{position.x, position.y} + direction() * distance;
}

void RayCheck2d::Describe(Type<RayCheck2d>& type) { type.Base<Check2d>(); }

void CircleCheck2d::Describe(Type<CircleCheck2d>& type) {
    type.Base<Check2d>().Field("radius", &CircleCheck2d::radius);
}
