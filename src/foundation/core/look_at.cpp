/*
 * Both components recompute the direction to their target and set an absolute rotation from it.
 * LookAt steps from its clock or, without one, after the frame; LookAt2d works every frame from an
 * angle in the x-y plane.
 */
#include "foundation/core/look_at.h"

#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "foundation/clock/stepper.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void LookAt::Describe(Type<LookAt>& type) {
    type.Base<Component>()
        .Field("target", &LookAt::target)
        .Field("forwardVector", &LookAt::forwardVector)
        .Field("smooth", &LookAt::smooth)
        .Field("smoothSpeed", &LookAt::smoothSpeed)
        .Field("stepper", &LookAt::stepper)
        .Field("dontRemoveOnLoad", &LookAt::dontRemoveOnLoad_);
}

void LookAt::Started() {
    if (Stepper* clock = stepper.get()) clock->Add(*this);
}

void LookAt::AfterFrame() {
    if (!stepper) Step(Time::deltaTime());
}

void LookAt::Step(float) {
    // A clock may call this directly, so the active state is checked here.
    if (!isActiveAndEnabled() || !target) return;
    Transform& placement = transform();
    Vec3 toTarget = target->transform().position() - placement.position();
    // A zero vector has no direction and could not be normalised; the axis is checked likewise.
    if (glm::length(toTarget) == 0) return;
    Vec3 axis = forwardVector;
    if (Transform* parent = placement.parent()) axis = parent->InverseTransformDirection(axis);
    if (glm::length(axis) == 0) return;
    // The shortest turn from the axis to the direction, independent of the current rotation.
    Quat goal = glm::rotation(glm::normalize(axis), glm::normalize(toTarget));
    if (!smooth) {
        placement.SetRotation(goal);
        return;
    }
    // The frame's time, also under a clock.
    float t = Math::Clamp01(Time::deltaTime() * smoothSpeed);
    Quat from = placement.rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way and keeps its sum away from zero.
    if (glm::dot(from, goal) < 0) goal = -goal;
    placement.SetRotation(glm::normalize(from * (1 - t) + goal * t));
}

void LookAt2d::Describe(Type<LookAt2d>& type) {
    type.Base<Component>().Field("target", &LookAt2d::target).Field("keepUpright", &LookAt2d::keepUpright);
}

void LookAt2d::Frame() {
    if (!target) return;
    Vec3 offset = target->transform().position() - transform().position();
    float angle = std::atan2(offset.y, offset.x) * Math::Rad2Deg;
    // An angle of 135 becomes a half turn about y with 45 about z; exactly 90 and -90 are mirrored
    // too.
    if (keepUpright && !(angle > -90 && angle < 90))
        transform().SetRotation(Math::Euler({0, 180, 180 - angle}));
    else
        transform().SetRotation(Math::Euler({0, 0, angle}));
}
