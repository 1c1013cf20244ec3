/*
 * Each Make ends in Init, which either completes the tween at once or, with autoStep, lists it on
 * the default clock. Step then moves secondsPassed on, and Apply turns that time into rawProgress
 * and progress and writes the value. Finish, Reset, Revert, SetTime and a recalculating
 * SetDuration only change the state and call Step(0), so they share its begin and boundary
 * handling. Step returns at once while the tween is complete or paused, which is why Reset clears
 * both flags first.
 */
#include "foundation/tween/tween.h"

#include "foundation/clock/stepper.h"

namespace LumoTween {

namespace {
float Clamp01(float v) {
    if (v < 0) return 0;
    if (v > 1) return 1;
    return v;  // not a number stays one
}
}  // namespace

TweenPtr Tween::Make(std::shared_ptr<ValueUpdater> valueUpdater, float duration, Ease ease, Action onComplete,
                     bool autoStep) {
    TweenPtr tween = Create<Tween>();
    tween->valueUpdater = std::move(valueUpdater);
    tween->Init(duration, ease, std::move(onComplete), autoStep);
    return tween;
}

TweenPtr Tween::Make(float duration, Action onComplete, bool autoStep) {
    TweenPtr tween = Create<Tween>();
    tween->Init(duration, nullptr, std::move(onComplete), autoStep);
    return tween;
}

TweenPtr Tween::Make(UpdaterProvider provider, float duration, Ease ease, Action onComplete, bool autoStep,
                     bool newTargetOnLoop) {
    TweenPtr tween = Create<Tween>();
    // The handlers live in the tween's own events, so they cannot outlive it. Subscribed first, they build the
    // updater before any later handler runs and before the first value of a pass is applied.
    Tween* self = tween.get();
    tween->OnBegin.Add(nullptr, [self, provider] { self->valueUpdater = provider(); });
    if (newTargetOnLoop) tween->OnLoop.Add(nullptr, [self, provider] { self->valueUpdater = provider(); });
    tween->Init(duration, ease, std::move(onComplete), autoStep);
    return tween;
}

// Needs a tween already owned by a shared_ptr, because of shared_from_this. The handler is
// subscribed before the duration test, as a duration of 0 raises OnComplete right here.
void Tween::Init(float seconds, Ease curve, Action onComplete, bool autoStep) {
    duration = seconds;
    ease = curve ? curve : EaseFunctions::linear;
    if (onComplete) OnComplete.Add(nullptr, std::move(onComplete));
    loopType = LoopType::Loop;
    if (duration <= 0) {
        complete = true;
        loopCount = 0;
        leftOverTime = 0;
        OnComplete.Raise();
        return;
    }
    if (autoStep)
        if (Stepper* clock = Stepper::defaultStepper()) clock->Add(std::static_pointer_cast<Tween>(shared_from_this()));
}

void Tween::Apply() {
    float t = secondsPassed / duration;
    // With duration 2, 0.5 elapsed, a backward pass and easeIn, PingPong eases 0.75 to 0.5625,
    // while PingPongEase eases 0.25 to 0.0625 and writes 0.9375.
    if (reverse && loopType == LoopType::PingPong) t = 1 - t;
    rawProgress = Clamp01(t);
    float e = ease(t);
    if (reverse && loopType == LoopType::PingPongEase) e = 1 - e;
    progress = Clamp01(e);
    if (valueUpdater) valueUpdater->updateValue(progress);
}

void Tween::Step(float seconds) {
    if (complete || paused) return;
    if (!hasBegun) {
        OnBegin.Raise();
        hasBegun = true;
    }
    // Both copies are taken before Apply, whose setter may change the duration. With duration 2, a
    // step from 1.5 by 0.75 reaches 2.25 and overshoots by 0.25.
    const float passDuration = duration;
    secondsPassed += seconds;
    const float reached = secondsPassed;
    if (secondsPassed < duration) {
        Apply();
        return;
    }
    if (!(secondsPassed >= duration)) return;  // not a number: nothing more is applied

    // Pinned to the end so that the pass writes its exact last value before any handler runs.
    secondsPassed = duration;
    Apply();
    const float overshoot = reached - passDuration;
    // Handlers may drop the last other hold on this tween; keep it alive until the boundary is done.
    std::shared_ptr<BaseTween> keep = shared_from_this();
    if (loopCount == 0) {
        complete = true;
        // Set before the event, as a sequence reads it inside its OnComplete handler.
        leftOverTime = overshoot;
        OnComplete.Raise();
        return;
    }
    if (loopType != LoopType::Loop) {
        bool wasReverse = reverse;
        reverse = !reverse;
        // Raised only after a backward pass, so once per forward and backward pair.
        if (wasReverse) OnFullLoop.Raise();
    }
    if (loopCount > 0) --loopCount;
    OnLoop.Raise();
    // An overshoot longer than a pass stays in secondsPassed, and the next Step crosses that
    // boundary.
    secondsPassed = overshoot;
    Apply();
}

void Tween::Stop(bool sendOnComplete) {
    if (complete || paused) return;
    complete = true;
    loopCount = 0;
    leftOverTime = 0;
    if (sendOnComplete) OnComplete.Raise();
}

void Tween::Finish() {
    secondsPassed = duration;
    Step(0);
}

// hasBegun is kept, so a replay does not raise OnBegin again.
void Tween::Reset() {
    paused = false;
    complete = false;
    reverse = false;
    secondsPassed = 0;
    Step(0);
}

void Tween::Revert(bool sendOnComplete) {
    secondsPassed = 0;
    reverse = false;
    Step(0);
    complete = true;
    loopCount = 0;
    leftOverTime = 0;
    if (sendOnComplete) OnComplete.Raise();
}

// A time at or past the duration crosses the boundary as a normal step does: 2.5 on a single pass
// of 2 completes with leftOverTime 0.5.
void Tween::SetTime(float seconds) {
    secondsPassed = seconds;
    Step(0);
}

void Tween::SetDuration(float newDuration, bool recalculateTime) {
    if (recalculateTime) {
        // Scaled while the old duration is still stored: 1 of 4 becomes 0.5 of 2, still a quarter.
        secondsPassed *= newDuration / duration;
        duration = newDuration;
        Step(0);
    } else {
        duration = newDuration;
    }
}

void Tween::Loop(LoopType type) {
    loopCount = -1;
    loopType = type;
}

}  // namespace LumoTween
