/*
 * Builds timers on top of Tween. Each Make creates the object, lets Init set its first duration,
 * and for looping forms calls Loops to hang the action, and any redraw of the duration, on the
 * OnLoop event. ToggleDelay takes the same route with an action that flips a Toggler.
 */
#include "foundation/tween/delay.h"

#include "platform/core/random.h"
#include "platform/core/ref.h"

namespace LumoTween {

std::shared_ptr<Delay> Delay::Make(float duration, Action action, bool autoStep) {
    auto delay = Create<Delay>();
    delay->Init(duration, nullptr, std::move(action), autoStep);
    return delay;
}

std::shared_ptr<Delay> Delay::Make(float duration, Action action, LoopType loopType, int loopCount, bool autoStep) {
    auto delay = Create<Delay>();
    // Init gets no action here: one passed to it would run on completion, while a looping delay's
    // action belongs to the pass boundaries.
    delay->Init(duration, nullptr, {}, autoStep);
    delay->Loops(loopType, loopCount, std::move(action), {});
    return delay;
}

std::shared_ptr<Delay> Delay::Make(float minDuration, float maxDuration, Action action, LoopType loopType,
                                   int loopCount, bool autoStep) {
    // The same function gives the first duration and, through Loops, every later one, so all
    // passes share one range.
    auto draw = [minDuration, maxDuration] { return Random::Range(minDuration, maxDuration); };
    auto delay = Create<Delay>();
    delay->Init(draw(), nullptr, {}, autoStep);
    delay->Loops(loopType, loopCount, std::move(action), draw);
    return delay;
}

std::shared_ptr<Delay> Delay::Make(const Curve& durationProbability, Action action, LoopType loopType, int loopCount,
                                   bool autoStep) {
    // Captures its own copy of the curve, since the delay may go on drawing after the caller's
    // curve is gone.
    auto draw = [curve = durationProbability] { return curve.Evaluate(Random::Value()); };
    auto delay = Create<Delay>();
    delay->Init(draw(), nullptr, {}, autoStep);
    delay->Loops(loopType, loopCount, std::move(action), draw);
    return delay;
}

void Delay::Loops(LoopType type, int count, Action onBoundary, std::function<float()> redraw) {
    loopCount = count;
    loopType = type;
    // Subscribed before the redraw, and handlers run in that order, so the action still sees the
    // duration of the pass that ended. If the draws are 1.5 and then 2.2, the action at the first
    // boundary reads 1.5, and the second pass lasts 2.2.
    if (onBoundary) OnLoop.Add(nullptr, std::move(onBoundary));
    // The handler lives in this delay's own event, so it cannot outlive it.
    if (redraw) OnLoop.Add(nullptr, [this, redraw = std::move(redraw)] { duration = redraw(); });
}

Action ToggleDelay::Flip(Toggler& toggler) {
    // Holds the switch by Ref, so a timer that outlives it does nothing at its boundaries.
    return [target = Ref<Toggler>(&toggler)] {
        if (Toggler* t = target.get()) t->Toggle(false);
    };
}

std::shared_ptr<ToggleDelay> ToggleDelay::Make(float duration, Toggler& toggler, bool autoStep) {
    auto delay = Create<ToggleDelay>();
    delay->Init(duration, nullptr, {}, autoStep);
    delay->OnLoop.Add(nullptr, Flip(toggler));
    return delay;
}

std::shared_ptr<ToggleDelay> ToggleDelay::Make(float duration, Toggler& toggler, LoopType loopType, int loopCount,
                                               bool autoStep) {
    auto delay = Create<ToggleDelay>();
    delay->Init(duration, nullptr, {}, autoStep);
    delay->Loops(loopType, loopCount, Flip(toggler), {});
    return delay;
}

std::shared_ptr<ToggleDelay> ToggleDelay::Make(float minDuration, float maxDuration, Toggler& toggler,
                                               LoopType loopType, int loopCount, bool autoStep) {
    // Kept as a function and not a single value, because Loops calls it again after each flip.
    auto draw = [minDuration, maxDuration] { return Random::Range(minDuration, maxDuration); };
    auto delay = Create<ToggleDelay>();
    delay->Init(draw(), nullptr, {}, autoStep);
    delay->Loops(loopType, loopCount, Flip(toggler), draw);
    return delay;
}

}  // namespace LumoTween
