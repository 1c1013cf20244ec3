/*
 * Passes a component's velocity to and from its body in the physics engine, and joins or leaves
 * the current PhysicsScene as it is enabled or disabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Base<Component>()
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
}

Vec3 Rigidbody::velocity() const { return id_ ? PhysicsScene::Current().engine().body(id_).velocity : velocity_; }

void Rigidbody::SetVelocity(const Vec3& velocity) {
    // Kept even without a body, so that velocity() can still return it; once id_ is set, reads
    // come from the engine instead.
    velocity_ = velocity;
    if (id_) PhysicsScene::Current().engine().body(id_).velocity = velocity;
}

void Rigidbody::SetKinematic(bool kinematic) { isKinematic = kinematic; }

void Rigidbody::Enabled() { PhysicsScene::Current().Add(*this); }
void Rigidbody::Disabled() { PhysicsScene::Current().Remove(*this); }
void Rigidbody::Destroyed() {}
