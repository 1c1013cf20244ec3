/*
 * Adds a small rotation each frame, scaled by frame time, speed and direction. The chosen space
 * decides both how the turn is applied and which angles are recorded at the start for Reset, which
 * does not stop the spinning.
 */
#include "screens/widgets/spinner.h"

#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Spinner::Describe(Type<Spinner>& type) {
    type.Base<Component>()
        .Field("angle", &Spinner::angle)
        .Field("speed", &Spinner::speed)
        .Field("space", &Spinner::space)
        .Field("startAngle", &Spinner::startAngle)
        .Field("reversed", &Spinner::reversed)
        .Action("Reset", &Spinner::Reset)
        .Action("SetReversed", &Spinner::SetReversed)
        .Action("SetRotation", &Spinner::SetRotation);
}

void Spinner::Started() {
    startAngle = space == SpinSpace::Self ? transform().localEulerAngles() : transform().eulerAngles();
}

void Spinner::Frame() {
    // With the default angle and speed, a frame of 0.02 s turns 7.2 degrees about y, or -7.2 when
    // reversed.
    Vec3 turn = angle * (Time::deltaTime() * speed * (reversed ? -1.0f : 1.0f));
    Transform& t = transform();
    if (space == SpinSpace::Self)
        t.Rotate(turn);
    else
        t.SetRotation(Math::Euler(turn) * t.rotation());
}

void Spinner::Reset() {
    if (space == SpinSpace::Self)
        transform().SetLocalEulerAngles(startAngle);
    else
        transform().SetEulerAngles(startAngle);
}

void Spinner::SetRotation(Vec3 degrees) { transform().SetEulerAngles(degrees); }
