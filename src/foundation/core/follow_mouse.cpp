/*
 * Each frame measures the object's depth along the camera's own z axis and converts the pointer to
 * a world point at that depth.
 */
#include "foundation/core/follow_mouse.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void FollowMouse::Describe(Type<FollowMouse>& type) {
    type.Base<Component>().Field("followX", &FollowMouse::followX).Field("followY", &FollowMouse::followY);
}

void FollowMouse::Created() { cam = Camera::main(); }

void FollowMouse::Frame() {
    Camera* camera = cam.get();
    // The camera is not looked up again: without one, the object stays put.
    if (!camera) return;
    float depth = camera->transform().InverseTransformPoint(transform().position()).z;
    Vec2 pointer = Input::MousePosition();
    transform().SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
}
