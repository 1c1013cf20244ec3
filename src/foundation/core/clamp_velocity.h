#pragma once
// Caps the speed of its object's physics body, every physics step; a kinematic body is left alone. ClampVelocity2d
// caps only the speed in the xy-plane, where flat objects move, and leaves the body's z velocity as it is.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Rigidbody;

class ClampVelocity : public Component {
public:
    static void Describe(Type<ClampVelocity>& type);

    void Created() override;
    void PhysicsStep() override;

    float maxVelocity = 0;
    /// The body on the same object, found when created.
    Ref<Rigidbody> body;
};

class ClampVelocity2d : public Component {
public:
    static void Describe(Type<ClampVelocity2d>& type);

    void Created() override;
    void PhysicsStep() override;

    float maxVelocity = 0;
    /// The body on the same object, found when created.
    Ref<Rigidbody> body;
};
