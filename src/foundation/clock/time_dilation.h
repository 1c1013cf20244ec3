#pragma once
// A brief slow-down, as after a hit: the time scale drops to a fraction and eases back over a span of real time.
// The dilation multiplies whatever time scale is otherwise in force, so it neither ends a pause nor undoes a slow
// motion; it ends when its eased factor reaches 1, or when the component goes.

#include "foundation/tween/tween.h"
#include "platform/scene/component.h"

class Stepper;

class TimeDilation : public Component {
public:
    static void Describe(Type<TimeDilation>& type);

    /// Drops the time scale to `minTimeScale` times the rest and eases it back over `duration` (real seconds).
    /// Nothing while the component is disabled; a running dilation is stopped without its completion first.
    void Dilate(float duration, float minTimeScale, Ease ease = nullptr);
    /// Ends a running dilation at once.
    void Finish();

    void Destroyed() override;

    /// The clock the dilation runs on; the real-time clock when not set.
    Ref<Stepper> stepper;
    /// The current dilation, or null.
    LumoTween::TweenPtr tween;
};
