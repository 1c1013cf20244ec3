#pragma once
// Components that give their object a random look once: one rotation from a list, or a scale between two scales.

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// When created, sets the world rotation to one of `rotations` (Euler angles in degrees), picked uniformly.
class RandomRotations : public Component {
public:
    static void Describe(Type<RandomRotations>& type);
    void Created() override;
    std::vector<Vec3> rotations;
};

/// When started, sets the local scale to lerp(minScale, maxScale, t), one uniform t for all three axes.
class RandomScale : public Component {
public:
    static void Describe(Type<RandomScale>& type);
    void Started() override;
    Vec3 minScale{1}, maxScale{1};
};
