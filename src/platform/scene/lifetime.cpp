/*
 * Subtracts each frame's scaled time from seconds; expired_ latches at zero, so Destroy is called
 * once even if Extend follows.
 */
#include "platform/scene/lifetime.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Lifetime::Describe(Type<Lifetime>& type) {
    type.Base<Component>().Field("seconds", &Lifetime::seconds).Action("Extend", &Lifetime::Extend);
}

void Lifetime::Frame() {
    if (expired_) return;
    seconds -= Time::deltaTime();
    if (seconds <= 0) {
        seconds = 0;
        expired_ = true;
        Destroy(gameObject());
    }
}
