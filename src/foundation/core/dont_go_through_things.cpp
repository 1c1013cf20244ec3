/*
 * Creation measures the collider and records the first position. Each physics step then compares
 * the new position with the recorded one, casts a ray when the move was long enough, and records
 * where the body ended up.
 */
#include "foundation/core/dont_go_through_things.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void DontGoThroughThings::Describe(Type<DontGoThroughThings>& type) {
    type.Base<Component>()
        .Field("layerMask", &DontGoThroughThings::layerMask)
        .Field("skinWidth", &DontGoThroughThings::skinWidth);
}

void DontGoThroughThings::Created() {
    myRigidbody = GetComponent<Rigidbody>();
    previousPosition = transform().position();
    if (const Collider* collider = GetComponent<Collider>()) {
        Vec3 extents = collider->bounds().extents;
        minimumExtent = std::min({extents.x, extents.y, extents.z});
    }
    // A smallest half-extent of 0.5 with a skinWidth of 0.1 gives 0.45.
    partialExtent = minimumExtent * (1 - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::PhysicsStep() {
    Vec3 movement = transform().position() - previousPosition;
    float sqrLength = glm::dot(movement, movement);
    // Without a collider the limit stays 0, so any measurable move casts a ray. The strict
    // comparison also keeps the length below above 0 for the division.
    if (sqrLength > sqrMinimumExtent) {
        float length = std::sqrt(sqrLength);
        Vec3 along = movement / length;
        if (auto hit = Physics::Raycast(previousPosition, along, length, layerMask)) {
            transform().SetPosition(hit->point - along * partialExtent);
            Log::Info("hit");
        }
    }
    // Read again after a possible correction, so the next ray starts where the body was put back.
    previousPosition = transform().position();
}
