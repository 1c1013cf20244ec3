/*
 * Adds one frame's turn to the object's local rotation.
 */
#include "platform/scene/turntable.h"

#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Turntable::Describe(Type<Turntable>& type) {
    type.Base<Component>()
        .Field("degreesPerSecond", &Turntable::degreesPerSecond)
        .Action("Stop", &Turntable::Stop)
        .Action("Reverse", &Turntable::Reverse);
}

void Turntable::Frame() {
    float seconds = Time::deltaTime();
    // Euler runs again only when the frame time or the rate has changed; Stop and Reverse need no
    // reset, since the new rate fails this comparison.
    if (seconds != stepSeconds_ || degreesPerSecond != stepRate_) {
        stepSeconds_ = seconds;
        stepRate_ = degreesPerSecond;
        step_ = Math::Euler(degreesPerSecond * seconds);
    }
    Transform& placement = transform();
    placement.SetLocalRotation(placement.localRotation() * step_);
}
