#pragma once
// A camera framing marker that stands ahead on the board: when the run camera's trigger reaches it, the camera blends
// from its pose at that moment to the marker's pose while it travels the remaining depth to the marker. Each part of
// the blend follows its own curve over the progress 0..1.

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

class CameraTarget : public Component {
public:
    static void Describe(Type<CameraTarget>& type);

    Curve positionCurve = Curve::Linear(0, 0, 1, 1);
    Curve rotationCurve = Curve::Linear(0, 0, 1, 1);
    Curve followOffsetCurve = Curve::Linear(0, 0, 1, 1);
    /// The follow behaviour's depth offset to reach.
    float followOffset = 0;
};
