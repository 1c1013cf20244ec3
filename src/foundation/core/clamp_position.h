#pragma once
// Keeps its object's world position inside a box, at once or easing back.

#include <limits>

#include "platform/scene/component.h"

class ClampPosition : public Component {
public:
    static void Describe(Type<ClampPosition>& type);

    void Frame() override;

    float xMin = -std::numeric_limits<float>::infinity(), xMax = std::numeric_limits<float>::infinity();
    float yMin = -std::numeric_limits<float>::infinity(), yMax = std::numeric_limits<float>::infinity();
    float zMin = -std::numeric_limits<float>::infinity(), zMax = std::numeric_limits<float>::infinity();
    bool smooth = false;
    /// Easing rate per second of scaled frame time, when smooth.
    float smoothForce = 1;
};
