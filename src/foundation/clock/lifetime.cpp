/*
 * Counts down in Frame, then raises the event and destroys the object.
 */
#include "foundation/clock/lifetime.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Lifetime::Describe(Type<Lifetime>& type) {
    type.Base<Component>()
        .Field("seconds", &Lifetime::seconds)
        .Property("startSeconds", [](const Lifetime& l) { return l.startSeconds; })
        .Property("normalizedTime", &Lifetime::normalizedTime);
}

void Lifetime::Started() { startSeconds = seconds; }

void Lifetime::Frame() {
    if (expired_) return;
    seconds -= Time::deltaTime();
    if (seconds > 0) return;
    seconds = 0;
    // Set before the event, so a further Frame can't raise it twice. `seconds` is already 0, so
    // listeners read a normalised time of 0.
    expired_ = true;
    beforeDeath.Raise();
    Destroy(gameObject());
}
