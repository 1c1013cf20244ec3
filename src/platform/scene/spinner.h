#pragma once
// Turns its object steadily about its own axes: a pickup on its stand, a fan, a wheel.

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Spinner : public Component {
public:
    static void Describe(Type<Spinner>& type);

    void Frame() override;
    void Stop() { degreesPerSecond = Vec3{0}; }
    void Reverse() { degreesPerSecond = -degreesPerSecond; }

    /// Local Euler angles (degrees) added per second of scaled time.
    Vec3 degreesPerSecond{0};
};
