#pragma once
// Moves the main-texture offset of its renderer's own material with a reference object's x and y position, times
// `amount`, from where both stood when it started: a backdrop that slides slower than the world.

#include "platform/scene/game_object.h"

class ParallaxUv : public Component {
public:
    static void Describe(Type<ParallaxUv>& type);

    void Started() override;
    void Frame() override;

    float amount = -0.1f;
    Ref<GameObject> relativeTo;
    Vec2 startOffset{0};
    Vec2 startPosition{0};
};
