/*
 * Limit reads the three local Euler angles, passes the chosen axes through ClampAngle and writes
 * the whole vector back, so an axis without its flag keeps the value it was read with.
 */
#include "effects/limit_rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void LimitRotation::Describe(Type<LimitRotation>& type) {
    type.Base<Component>()
        .Field("min", &LimitRotation::min)
        .Field("max", &LimitRotation::max)
        .Field("limitX", &LimitRotation::limitX)
        .Field("limitY", &LimitRotation::limitY)
        .Field("limitZ", &LimitRotation::limitZ)
        .Action("Limit", &LimitRotation::Limit);
}

float LimitRotation::ClampAngle(float angle, float low, float high) {
    // fmod drops whole turns before the clamp: with limits 0..45, 370 becomes 10 and stays 10,
    // while -370 becomes -10 and ends at 0. std::clamp requires low <= high.
    return std::clamp(std::fmod(angle, 360.0f), low, high);
}

void LimitRotation::Limit() {
    // The angles as the transform reports them, each in 0..360.
    Vec3 angles = transform().localEulerAngles();
    if (limitX) angles.x = ClampAngle(angles.x, min.x, max.x);
    if (limitY) angles.y = ClampAngle(angles.y, min.y, max.y);
    if (limitZ) angles.z = ClampAngle(angles.z, min.z, max.z);
    transform().SetLocalEulerAngles(angles);
}
