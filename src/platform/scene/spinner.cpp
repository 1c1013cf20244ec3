/*
 * Turns the object a little every frame by applying one frame's step to its local rotation.
 */
#include "platform/scene/spinner.h"

#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Spinner::Describe(Type<Spinner>& type) {
    type.Base<Component>()
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Action("Stop", &Spinner::Stop)
        .Action("Reverse", &Spinner::Reverse);
}

void Spinner::Frame() {
    float seconds = Time::deltaTime();
    if (seconds != stepSeconds_ || degreesPerSecond != stepRate_) {
        stepSeconds_ = seconds;
        stepRate_ = degreesPerSecond;
        step_ = Math::Euler(degreesPerSecond * seconds);
    }
    Transform& placement = transform();
    // Multiplying on the right turns about the object's own axes; with step_ on the left it would
    // turn about the parent's.
    placement.SetLocalRotation(placement.localRotation() * step_);
}
