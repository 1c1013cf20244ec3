/*
 * Counts duration down by scaled frame time, blinking a set of objects as it passes each listed
 * mark and finishing at 0. A blink hides the objects and leaves a delay to show them again; the
 * tick, completion and destruction paths all end a pending delay through FinishDelay.
 */
#include "foundation/clock/timed_component.h"

#include "foundation/core/x_particle_system.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void TimedComponent::Describe(Type<TimedComponent>& type) {
    type.Base<Component>()
        .Field("duration", &TimedComponent::duration)
        .Field("tickTimes", &TimedComponent::tickTimes)
        .Field("blinkObjects", &TimedComponent::blinkObjects)
        .Field("destroyOnComplete", &TimedComponent::destroyOnComplete)
        .Field("countdownCompleteParticles", &TimedComponent::countdownCompleteParticles)
        .Field("blinkDuration", &TimedComponent::blinkDuration);
}

void TimedComponent::Frame() {
    float old = duration;
    duration = old - Time::deltaTime();
    // In the frame that ends the countdown, completion comes before that frame's tick.
    if (duration <= 0) OnCountdownComplete();
    // The range is open below and closed above: going from 3.01 to 2.99 ticks a mark of 3, while
    // landing exactly on 3 leaves it to the next frame, so no mark ticks twice.
    for (float mark : tickTimes)
        if (duration < mark && mark <= old) {
            OnCountdownTick();
            // One long frame that passes several marks ticks once.
            break;
        }
}

void TimedComponent::SetVisible(bool visible) {
    for (const Ref<GameObject>& object : blinkObjects)
        if (GameObject* o = object.get()) o->SetActive(visible);
}

void TimedComponent::FinishDelay() {
    if (delay && delay->isRunning()) delay->Finish();
}

void TimedComponent::OnCountdownTick() {
    // The earlier blink ends before the objects are hidden; its callback shows them and, run
    // later, would cut the new blink short.
    FinishDelay();
    SetVisible(false);
    // The blink may outlive the component: it holds the objects, not the component.
    delay = LumoTween::Delay::Make(blinkDuration, [objects = blinkObjects] {
        for (const Ref<GameObject>& object : objects)
            if (GameObject* o = object.get()) o->SetActive(true);
    });
}

void TimedComponent::OnCountdownComplete() {
    // The duration stays at or below 0, so a further Frame would complete the countdown again.
    SetEnabled(false);
    if (destroyOnComplete) {
        FinishDelay();
        Destroy(gameObject());
    }
    if (ParticleSystem* particles = countdownCompleteParticles.get()) XParticleSystem::Release(*particles, true);
}

// A mark passed in the completing frame can start a blink after completion has already ended the
// previous one, so the delay is ended here too.
void TimedComponent::Destroyed() { FinishDelay(); }
