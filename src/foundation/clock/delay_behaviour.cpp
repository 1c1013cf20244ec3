/*
 * Counts `seconds` down in Frame and runs the stored action when it reaches zero. Two flags steer
 * it: `started` is set by Action, and `complete` blocks Frame until Action or Reset clears it.
 */
#include "foundation/clock/delay_behaviour.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void DelayBehaviour::Describe(Type<DelayBehaviour>& type) {
    type.Base<Component>()
        .Field("seconds", &DelayBehaviour::seconds)
        .Field("started", &DelayBehaviour::started)
        .Field("complete", &DelayBehaviour::complete)
        .Field("initialSeconds", &DelayBehaviour::initialSeconds)
        .Property("running", &DelayBehaviour::running)
        .Property<float>("secondsNormalized", &DelayBehaviour::secondsNormalized, &DelayBehaviour::SetSecondsNormalized)
        .Action("Stop", &DelayBehaviour::Stop)
        .Action("Finish", &DelayBehaviour::Finish);
}

// Replaces a countdown already running, whose action is then not run.
void DelayBehaviour::Action(float length, std::function<void()> then) {
    action = std::move(then);
    seconds = length;
    initialSeconds = length;
    started = true;
    complete = false;
}

void DelayBehaviour::Reset(float length) {
    complete = false;
    seconds = length > 0 ? length : initialSeconds;
}

void DelayBehaviour::Frame() {
    if (complete || !started) return;
    seconds -= Time::deltaTime();
    if (seconds <= 0) {
        // Set before the call, so an action that calls Reset or Action to count again isn't marked
        // complete afterwards.
        complete = true;
        if (action) action();
    }
}
