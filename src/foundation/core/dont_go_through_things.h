#pragma once
// Keeps a fast physics body from passing through thin things between two physics steps: when the body moved further
// than its smallest half-extent, a ray along the move finds what it crossed and the body is put back just short of
// it. Only the layers in layerMask count; the fresh mask of 0 sees nothing.

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Rigidbody;

class DontGoThroughThings : public Component {
public:
    static void Describe(Type<DontGoThroughThings>& type);

    void Created() override;
    void PhysicsStep() override;

    uint32_t layerMask = 0;
    /// Share of the smallest half-extent kept clear of the surface.
    float skinWidth = 0.1f;
    float minimumExtent = 0, partialExtent = 0, sqrMinimumExtent = 0;
    Vec3 previousPosition{0};
    Ref<Rigidbody> myRigidbody;
};
