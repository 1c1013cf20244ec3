#pragma once
// The game's timers: a Delay is a tween without a value that runs an action when its time has passed, or at every
// pass boundary when it loops, optionally with a random duration drawn again for each pass. A ToggleDelay flips a
// switch at every pass boundary. A delay of duration 0 or less completes inside Make; a looping one then never runs
// its action.

#include <memory>

#include "foundation/core/toggler.h"
#include "foundation/tween/tween.h"
#include "platform/animation/curve.h"

namespace LumoTween {

class Delay : public Tween {
public:
    /// Runs `action` (when given) on completion; without one it is a plain timer.
    static std::shared_ptr<Delay> Make(float duration, Action action = {}, bool autoStep = true);
    /// Runs `action` at every pass boundary, not at completion: with `loopCount` 0 it never runs.
    static std::shared_ptr<Delay> Make(float duration, Action action, LoopType loopType, int loopCount,
                                       bool autoStep = true);
    /// The same with the duration drawn from [minDuration, maxDuration] when made and again at every pass boundary,
    /// after the action has run.
    static std::shared_ptr<Delay> Make(float minDuration, float maxDuration, Action action, LoopType loopType,
                                       int loopCount, bool autoStep = true);
    /// The same with the duration the curve's value at a uniform random point of [0, 1].
    static std::shared_ptr<Delay> Make(const Curve& durationProbability, Action action, LoopType loopType,
                                       int loopCount, bool autoStep = true);

    explicit Delay(Made made) : Tween(made) {}

protected:
    /// Sets the loops and runs `onBoundary` at every pass boundary; `redraw` (when given) then sets the next pass's
    /// duration.
    void Loops(LoopType type, int count, Action onBoundary, std::function<float()> redraw);
};

class ToggleDelay : public Delay {
public:
    /// Without loops, so it ends without ever flipping the switch.
    static std::shared_ptr<ToggleDelay> Make(float duration, Toggler& toggler, bool autoStep = true);
    static std::shared_ptr<ToggleDelay> Make(float duration, Toggler& toggler, LoopType loopType, int loopCount,
                                             bool autoStep = true);
    /// A random duration, drawn again at every pass boundary after the flip.
    static std::shared_ptr<ToggleDelay> Make(float minDuration, float maxDuration, Toggler& toggler, LoopType loopType,
                                             int loopCount, bool autoStep = true);

    explicit ToggleDelay(Made made) : Delay(made) {}

private:
    static Action Flip(Toggler& toggler);
};

}  // namespace LumoTween
