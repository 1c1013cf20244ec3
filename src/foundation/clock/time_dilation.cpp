/*
 * Runs a tween from the minimum factor up to 1 and passes each value to TimeScale under this
 * component's identity, so several components can dilate at once and their factors multiply. With
 * a base of 0.5, a factor of 0.2 gives 0.1.
 */
#include "foundation/clock/time_dilation.h"

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/time_scale.h"
#include "platform/scene/type.h"

void TimeDilation::Describe(Type<TimeDilation>& type) {
    type.Base<Component>().Field("stepper", &TimeDilation::stepper).Action("Finish", &TimeDilation::Finish);
}

void TimeDilation::Dilate(float duration, float minTimeScale, Ease ease) {
    if (!enabled()) return;
    Stepper* clock = stepper ? stepper.get() : RealtimeStepper::instance();
    if (tween && tween->isRunning()) {
        tween->Stop(false);
        // Taken off the list at once, so this clock does not step the old tween beside its
        // replacement.
        if (clock) clock->RemoveImmediately(*tween);
    }
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(minTimeScale, 1.0f,
                                                                  [owner = Ref<TimeDilation>(this)](float factor) {
                                                                      // The tween is shared with the clock and may outlive
                                                                      // the component, hence the handle.
                                                                      if (TimeDilation* self = owner.get())
                                                                          TimeScale::SetDilation(*self, factor);
                                                                  });
    tween = LumoTween::Tween::Make(std::move(updater), duration, ease, {}, false);
    if (clock) clock->Add(tween);
}

void TimeDilation::Finish() {
    if (tween && tween->isRunning()) tween->Finish();
}

void TimeDilation::Destroyed() {
    if (tween) tween->Stop(false);
    // A factor of 1 erases this owner's entry, leaving the base and the other dilations in force.
    TimeScale::SetDilation(*this, 1);
}
