#pragma once
// Places its object around its parent in the direction of a pair of input axes: a stick's knob or a pointer that
// shows where the player pushes. Below a small dead zone the object stays where it was.

#include <string>

#include "platform/scene/component.h"

class JoystickPosition : public Component {
public:
    static void Describe(Type<JoystickPosition>& type);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    void Frame() override;
};
