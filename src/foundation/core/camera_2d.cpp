/*
 * Registers the marker type; it has no fields to describe.
 */
#include "foundation/core/camera_2d.h"

#include "platform/scene/type.h"

void Camera2D::Describe(Type<Camera2D>& type) { type.Base<Component>(); }
