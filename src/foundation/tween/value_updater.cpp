/*
 * Blends two rotations linearly and normalises the result.
 */
#include "foundation/tween/value_updater.h"

#include <glm/gtc/quaternion.hpp>

namespace LumoTween {

void QuaternionValueUpdater::updateValue(float p) {
    BaseUpdater::updateValue(p);
    float t = detail::Clamp01(p);
    // A quaternion and its negative are the same rotation; only the path changes.
    Quat to = glm::dot(fromValue, toValue) < 0 ? -toValue : toValue;
    valueSetter(glm::normalize(fromValue * (1 - t) + to * t));
}

}  // namespace LumoTween
