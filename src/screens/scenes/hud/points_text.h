#pragma once
// One floating number of the run (points, gold, keys): it shows the amount, plays its clip stretched over its
// duration and drifts from where it appeared along a direction, ease-out sine, on the default clock. The emitters
// pool them.

#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animation;
class Text;

class PointsText : public Component {
public:
    static void Describe(Type<PointsText>& type);

    /// How far the number drifts, in world units.
    float distance = 1;
    /// Default-clock time of the drift and of the clip.
    float duration = 1;
    Ref<Text> text;
    Ref<Animation> animation;
    LumoTween::TweenPtr tween;

    /// Shows `points` and starts the drift along `direction`; returns the drift.
    LumoTween::TweenPtr Play(int points, Vec3 direction);

    void Destroyed() override;
};
