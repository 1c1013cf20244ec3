#pragma once
// Keeps its object under the pointer, at the depth in front of the camera where it stands.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Camera;

class FollowMouse : public Component {
public:
    static void Describe(Type<FollowMouse>& type);

    void Created() override;
    void Frame() override;

    /// Both axes always follow; the flags are kept for content.
    bool followX = true, followY = true;
    /// The main camera when created.
    Ref<Camera> cam;
};
