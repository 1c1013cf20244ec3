#pragma once
// Turns its object steadily about its own axes: a pickup on its stand, a fan, a wheel.

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Turntable : public Component {
public:
    static void Describe(Type<Turntable>& type);

    void Frame() override;
    void Stop() { degreesPerSecond = Vec3{0}; }
    void Reverse() { degreesPerSecond = -degreesPerSecond; }

    /// Local Euler angles (degrees) added per second of scaled time.
    Vec3 degreesPerSecond{0};

private:
    // The turn of one frame, kept while the rate and the frame time stay the same (as they mostly do).
    Vec3 stepRate_{0};
    float stepSeconds_ = 0;
    Quat step_{1, 0, 0, 0};
};
