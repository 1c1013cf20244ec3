/*
 * Scales a body's velocity down to maxVelocity in the physics step, keeping its direction. The
 * body is looked up once, in Created, and without one the step does nothing.
 */
#include "foundation/core/clamp_velocity.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void ClampVelocity::Describe(Type<ClampVelocity>& type) {
    type.Base<Component>().Field("maxVelocity", &ClampVelocity::maxVelocity);
}

void ClampVelocity::Created() { body = GetComponent<Rigidbody>(); }

void ClampVelocity::PhysicsStep() {
    Rigidbody* b = body.get();
    if (!b || b->isKinematic) return;
    Vec3 velocity = b->velocity();
    float speed = glm::length(velocity);
    // At speed 10 with a maximum of 4, all components are multiplied by 0.4. A speed of 0 never
    // reaches the division unless maxVelocity is negative.
    if (speed > maxVelocity) b->SetVelocity(velocity * (maxVelocity / speed));
}

void ClampVelocity2d::Describe(Type<ClampVelocity2d>& type) {
    type.Base<Component>().Field("maxVelocity", &ClampVelocity2d::maxVelocity);
}

void ClampVelocity2d::Created() { body = GetComponent<Rigidbody>(); }

void ClampVelocity2d::PhysicsStep() {
    Rigidbody* b = body.get();
    if (!b || b->isKinematic) return;
    Vec3 velocity = b->velocity();
    float speed = glm::length(Vec2{velocity.x, velocity.y});
    if (speed > maxVelocity) {
        float factor = maxVelocity / speed;
        b->SetVelocity({velocity.x * factor, velocity.y * factor, velocity.z});
    }
}
