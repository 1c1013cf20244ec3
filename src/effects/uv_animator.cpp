/*
 * Counts down scaled time and shifts the material's texture offset at each expiry; without a
 * material the countdown runs on with no effect.
 */
#include "effects/uv_animator.h"

#include "platform/render/asset_store.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void UvAnimator::Describe(Type<UvAnimator>& type) {
    type.Base<Component>()
        .Field("secondsPerIncrement", &UvAnimator::secondsPerIncrement)
        .Field("uvIncrement", &UvAnimator::uvIncrement)
        .Field("material", &UvAnimator::material)
        .Action("Increment", &UvAnimator::Increment);
}

void UvAnimator::Increment() {
    if (material) material->mainTextureOffset += uvIncrement;
}

void UvAnimator::Frame() {
    time -= Time::deltaTime();
    if (time > 0) return;
    // Restarts from the full interval, dropping any overshoot, so a long frame makes one step: at
    // 0.1 seconds, a 0.35 second frame still adds one increment.
    time = secondsPerIncrement;
    Increment();
}

void UvAnimator::Destroyed() {
    if (material) material->mainTextureOffset = {0, 0};
}
