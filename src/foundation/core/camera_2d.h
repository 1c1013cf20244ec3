#pragma once
// Marks a camera that shows flat sprites. Such a camera must sort what is transparent by distance along its view
// axis rather than from its eye; the renderer already sorts every camera's transparent things so, so there is
// nothing to set and the component only keeps content's setup readable.

#include "platform/scene/component.h"

class Camera2D : public Component {
public:
    static void Describe(Type<Camera2D>& type);
};
