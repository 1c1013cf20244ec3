#pragma once
// Conveniences on clip animations and animators: lengths set in seconds or clock time, normalised times for every
// clip at once, and playing a clip with a timer on the game clock that fires when it ends.

#include <memory>
#include <string_view>

#include "foundation/core/action.h"

class Animation;
class AnimationState;
class Animator;
namespace LumoTween {
class Delay;
}

namespace XAnimation {

/// Sets the state's speed so that it lasts `seconds`, converted from the default clock's time first when
/// `inStepperTime`. Zero seconds make the speed infinite: the state ends at once.
void SetDuration(AnimationState& state, float seconds, bool inStepperTime);
void SetDuration(Animation& animation, float seconds, bool inStepperTime);
void SetNormalizedTime(AnimationState& state, float time);
void SetNormalizedTime(Animation& animation, float time);
/// Plays the named clip and returns a timer on the default clock lasting the clip's length + 0.0001 s (in clock
/// time) that runs `onComplete`.
std::shared_ptr<LumoTween::Delay> Play(Animation& animation, std::string_view clip, Action onComplete);
/// Whether any parameter of the animator has exactly that name.
bool HasParam(const Animator& animator, std::string_view name);

}  // namespace XAnimation
