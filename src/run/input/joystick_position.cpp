/*
 * Moves the object to one unit from its parent, in the direction of the two axes, each frame they
 * are pushed far enough.
 */
#include "run/input/joystick_position.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void JoystickPosition::Describe(Type<JoystickPosition>& type) {
    type.Base<Component>()
        .Field("horizontalAxis", &JoystickPosition::horizontalAxis)
        .Field("verticalAxis", &JoystickPosition::verticalAxis);
}

void JoystickPosition::Frame() {
    const Vec2 axes{Input::GetAxis(horizontalAxis), Input::GetAxis(verticalAxis)};
    // The dead zone is on the squared length, 0.1 (a push of about a third).
    if (glm::dot(axes, axes) < 0.1f) return;
    // Only the direction counts: axes of (0.3, 0.4) become (0.6, 0.8). The dead zone above also
    // keeps a zero vector out of here.
    const Vec2 n = glm::normalize(axes);
    const Transform* parent = transform().parent();
    const Vec3 origin = parent ? parent->position() : Vec3(0);
    transform().SetPosition(origin + Vec3(n.x, n.y, transform().localPosition().z));
}
