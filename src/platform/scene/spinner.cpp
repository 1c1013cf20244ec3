#include "platform/scene/spinner.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Spinner::Describe(Type<Spinner>& type) {
    type.Base<Component>()
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Action("Stop", &Spinner::Stop)
        .Action("Reverse", &Spinner::Reverse);
}

void Spinner::Frame() { transform().Rotate(degreesPerSecond * Time::deltaTime()); }
