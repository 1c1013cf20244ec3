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
    if (speed > maxVelocity) b->SetVelocity(velocity * (maxVelocity / speed));
}
