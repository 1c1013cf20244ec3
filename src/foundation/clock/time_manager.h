#pragma once
// The global manager of time-scale fades: it fades the base time scale from one value to another on its own clock,
// which keeps running while the game is paused. The settings panel and the time-slowing item use it.

#include "foundation/core/action.h"
#include "foundation/core/singleton.h"
#include "foundation/tween/tween.h"

class Stepper;

class TimeManager : public Singleton<TimeManager> {
public:
    static void Describe(Type<TimeManager>& type);

    /// Fades the base time scale from `from` to `to` over `duration` of real time. A running fade is stopped first,
    /// raising its completion only with `interruptFiresOnComplete`. A duration of 0 or less runs `onComplete` at once
    /// and leaves the time scale as it is.
    void TimescaleFromTo(float from, float to, float duration, Ease ease = nullptr, Action onComplete = {},
                         bool interruptFiresOnComplete = false);
    /// The same from the base time scale now.
    void TimescaleTo(float to, float duration, Ease ease = nullptr, Action onComplete = {},
                     bool interruptFiresOnComplete = false);

    /// The manager's clock: `ignoreTimescaleStepper`, or the real-time clock when that is not set.
    Stepper* stepper() const;

    /// A clock that steps on unscaled time (content).
    Ref<Stepper> ignoreTimescaleStepper;
    /// The current fade, or null.
    LumoTween::TweenPtr timescaleFade;
};
