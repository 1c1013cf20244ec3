/*
 * Sets clip speeds and positions, and pairs a playing clip with a delay that runs a callback at
 * its end. Durations cross between seconds and clock time through the default stepper; when there
 * is none, the number is used unconverted.
 */
#include "foundation/core/x_animation.h"

#include "foundation/clock/stepper.h"
#include "foundation/tween/delay.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"

namespace XAnimation {

namespace {
/// The clip's margin past its end, so that the timer fires once the last frame has played.
constexpr float kEndMargin = 0.0001f;
}  // namespace

void SetDuration(AnimationState& state, float seconds, bool inStepperTime) {
    if (inStepperTime)
        if (Stepper* clock = Stepper::defaultStepper()) seconds = clock->StepperTimeToSeconds(seconds);
    // A 2 s clip asked to last 4 s gets speed 0.5.
    state.speed = state.length() / seconds;
}

void SetDuration(Animation& animation, float seconds, bool inStepperTime) {
    // Every state gets the same duration, so clips of different lengths end up with different
    // speeds.
    for (AnimationState& state : animation.states()) SetDuration(state, seconds, inStepperTime);
}

void SetNormalizedTime(AnimationState& state, float time) { state.SetNormalizedTime(time); }

void SetNormalizedTime(Animation& animation, float time) {
    for (AnimationState& state : animation.states()) state.SetNormalizedTime(time);
}

std::shared_ptr<LumoTween::Delay> Play(Animation& animation, std::string_view clip, Action onComplete) {
    animation.Play(clip);
    AnimationState* state = animation.state(clip);
    // An unknown clip name counts as length 0, so onComplete is still scheduled, after the margin
    // alone.
    float seconds = (state ? state->length() : 0) + kEndMargin;
    Stepper* clock = Stepper::defaultStepper();
    return LumoTween::Delay::Make(clock ? clock->SecondsToStepperTime(seconds) : seconds, std::move(onComplete), true);
}

bool HasParam(const Animator& animator, std::string_view name) { return animator.HasParameter(name); }

}  // namespace XAnimation
