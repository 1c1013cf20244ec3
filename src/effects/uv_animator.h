#pragma once
// Steps a material's main-texture offset by `uvIncrement` every `secondsPerIncrement` (the first step on the first
// frame). The material is the shared asset, so everything drawn with it moves; the offset returns to zero when the
// component goes.

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class UvAnimator : public Component {
public:
    static void Describe(Type<UvAnimator>& type);

    /// Adds `uvIncrement` to the offset once.
    void Increment();

    void Frame() override;
    void Destroyed() override;

    float secondsPerIncrement = 0.1f;
    Vec2 uvIncrement{0.1f, 0.1f};
    std::shared_ptr<Material> material;
    /// Seconds until the next step.
    float time = 0;
};
