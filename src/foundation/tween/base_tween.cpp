/*
 * Chains tweens by parking the follower off the default clock until its predecessor completes.
 */
#include "foundation/tween/base_tween.h"

#include "foundation/clock/stepper.h"

namespace LumoTween {

void BaseTween::Chain(std::shared_ptr<BaseTween> tween) {
    if (Stepper* clock = Stepper::defaultStepper()) clock->RemoveImmediately(*tween);
    // The handler's copy keeps the follower alive while no clock holds it.
    OnComplete.Add(nullptr, [tween] {
        if (Stepper* clock = Stepper::defaultStepper()) clock->Add(tween);
    });
}

}  // namespace LumoTween
