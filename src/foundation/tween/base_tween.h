#pragma once
// The tween library's common base: a steppable with begin, completion and loop events that can chain another tween
// to start when it completes. Tweens are shared objects, made through their classes' Make functions: a clock, the
// caller and a chained predecessor may each hold one.

#include <memory>

#include "foundation/clock/steppable.h"
#include "platform/core/event.h"

namespace LumoTween {

class BaseTween : public Steppable, public std::enable_shared_from_this<BaseTween> {
public:
    /// Handlers run in the order subscribed, as they stood when the event was raised.
    Event<> OnBegin, OnComplete, OnLoop, OnFullLoop;

    bool IsComplete() const override { return complete; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    /// Takes `tween` off the default clock and puts it back there when this one completes; returns `tween`, so that
    /// calls can be strung: a->Then(b)->Then(c). The chained tween starts with a step of its own, not with this one's
    /// overshoot.
    template <class T>
    std::shared_ptr<T> Then(std::shared_ptr<T> tween) {
        Chain(tween);
        return tween;
    }

    /// Set once the first step has raised OnBegin.
    bool hasBegun = false;
    /// What IsComplete answers.
    bool complete = false;
    /// The stepper time by which the final step overshot the end.
    float leftOverTime = 0;

protected:
    /// Only Make functions construct tweens: the key keeps others from making one that was never set up.
    struct Made {
        explicit Made() = default;
    };

private:
    void Chain(std::shared_ptr<BaseTween> tween);

    bool dontRemoveOnLoad_ = false;
};

}  // namespace LumoTween
