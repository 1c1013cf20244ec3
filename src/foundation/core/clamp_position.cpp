/*
 * Clamps each axis of the world position every frame and writes it back only when it changed.
 * Infinite default bounds leave an axis free; each minimum must not exceed its maximum.
 */
#include "foundation/core/clamp_position.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void ClampPosition::Describe(Type<ClampPosition>& type) {
    type.Base<Component>()
        .Field("xMin", &ClampPosition::xMin)
        .Field("xMax", &ClampPosition::xMax)
        .Field("yMin", &ClampPosition::yMin)
        .Field("yMax", &ClampPosition::yMax)
        .Field("zMin", &ClampPosition::zMin)
        .Field("zMax", &ClampPosition::zMax)
        .Field("smooth", &ClampPosition::smooth)
        .Field("smoothForce", &ClampPosition::smoothForce);
}

void ClampPosition::Frame() {
    Vec3 position = transform().position();
    Vec3 clamped{std::clamp(position.x, xMin, xMax), std::clamp(position.y, yMin, yMax),
                 std::clamp(position.z, zMin, zMax)};
    if (clamped == position) return;
    if (smooth) {
        // The share of the remaining gap covered this frame: with smoothForce 1 and a 0.02 s
        // frame, a body 10 units outside moves 0.2 back.
        float t = smoothForce * Time::deltaTime();
        clamped = {Math::Lerp(position.x, clamped.x, t), Math::Lerp(position.y, clamped.y, t),
                   Math::Lerp(position.z, clamped.z, t)};
    }
    transform().SetPosition(clamped);
}
