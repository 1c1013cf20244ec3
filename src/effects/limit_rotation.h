#pragma once
// Clamps its object's local Euler angles per chosen axis after every frame, each to min..max degrees.

#include "platform/core/math.h"
#include "platform/scene/component.h"

class LimitRotation : public Component {
public:
    static void Describe(Type<LimitRotation>& type);

    /// The remainder of `angle` / 360 (keeping the angle's sign), clamped to min..max.
    static float ClampAngle(float angle, float min, float max);
    /// Applies the clamp once.
    void Limit();
    void AfterFrame() override { Limit(); }

    Vec3 min{0}, max{0};
    bool limitX = false, limitY = false, limitZ = false;
};
