/*
 * Keeps at most one current fade, a tween that writes the base time scale at each update. Starting
 * another stops the current one and schedules its removal before the new tween is listed on the
 * same clock.
 */
#include "foundation/clock/time_manager.h"

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/time_scale.h"
#include "platform/scene/type.h"

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Base<Singleton<TimeManager>>().Field("ignoreTimescaleStepper", &TimeManager::ignoreTimescaleStepper);
}

Stepper* TimeManager::stepper() const {
    if (Stepper* own = ignoreTimescaleStepper.get()) return own;
    return RealtimeStepper::instance();
}

void TimeManager::TimescaleFromTo(float from, float to, float duration, Ease ease, Action onComplete,
                                  bool interruptFiresOnComplete) {
    Stepper* clock = stepper();
    if (timescaleFade) {
        if (timescaleFade->isRunning()) timescaleFade->Stop(interruptFiresOnComplete);
        // The clock retains every fade; the one replaced leaves it, so the list does not grow with each fade.
        if (clock) clock->ScheduleRemoval(timescaleFade);
    }
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(from, to, [](float v) { TimeScale::SetBase(v); });
    timescaleFade = LumoTween::Tween::Make(std::move(updater), duration, ease, std::move(onComplete), false);
    // The lookup gives null once the real-time clock has been destroyed in this world; the new
    // fade is then stored but not listed.
    if (!clock) return;
    clock->Add(timescaleFade);
    // Must follow Add, since retaining marks only the entries already listed.
    clock->RetainAfterComplete(*timescaleFade);
}

void TimeManager::TimescaleTo(float to, float duration, Ease ease, Action onComplete, bool interruptFiresOnComplete) {
    // Starting from the base keeps a running dilation out of the fade: with base 1 and factor 0.2
    // it starts from 1, not 0.2.
    TimescaleFromTo(TimeScale::base(), to, duration, ease, std::move(onComplete), interruptFiresOnComplete);
}
