/*
 * Moves the object around its anchor by sampled noise, with Frame calling Reposition while both
 * strength and speed are above zero. Shake does not move anything itself: its tween rewrites the
 * strength and speed, and the next Frame picks them up. ShakeUp and ShakeDown are bursts with one
 * end at zero strength and the speed held at its current value. The position is computed afresh
 * from the anchor each time, so offsets do not build up.
 */
#include "effects/shaker.h"

#include "foundation/tween/delay.h"
#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Shaker::Describe(Type<Shaker>& type) {
    type.Base<Component>()
        .Field("randomMotion", &Shaker::randomMotion)
        .Field("randomMotionFranticness", &Shaker::randomMotionFranticness)
        .Field("perlinOffset", &Shaker::perlinOffset)
        .Field("shakeX", &Shaker::shakeX)
        .Field("shakeY", &Shaker::shakeY)
        .Field("shakeZ", &Shaker::shakeZ)
        .Field("anchor", &Shaker::anchor)
        .Action("ResetAnchor", &Shaker::ResetAnchor)
        .Action("SetRandomMotion", &Shaker::SetRandomMotion)
        .Action("Finish", &Shaker::Finish);
}

void Shaker::Frame() {
    if (randomMotion > 0 && randomMotionFranticness > 0) Reposition();
}

void Shaker::Reposition() {
    float t = (static_cast<float>(Time::time()) + perlinOffset) * randomMotionFranticness;
    // Subtracting 0.5 centres the offset: noise of 0.75 at strength 2 moves the axis by 0.5. The
    // axes read the noise at shifted points so that they don't move in step.
    auto offset = [&](float u) { return (Noise::Perlin(u, u) - 0.5f) * randomMotion; };
    Vec3 at = anchor;
    if (shakeX) at.x = anchor.x + offset(t);
    if (shakeY) at.y = anchor.y + offset(t - 0.5f);
    if (shakeZ) at.z = anchor.z + offset(t - 1);
    transform().SetLocalPosition(at);
}

// Repositions here because Frame skips a strength of 0 and would leave the object at its last
// offset.
void Shaker::SetRandomMotion(float motion) {
    randomMotion = motion;
    Reposition();
}

void Shaker::Shake(float duration, float fromMotion, float toMotion, float fromFranticness, float toFranticness,
                   Ease ease, Action onComplete) {
    if (shakeTween) {
        // At a current strength of 3, a burst from 0 to 2 is ignored, and its `onComplete` is not
        // scheduled either. From 0 to 4 it would take over.
        if (shakeTween->isRunning() && randomMotion > fromMotion && randomMotion > toMotion) return;
        shakeTween->Stop(false);
    }
    perlinOffset = Random::Value() * 1000;
    randomMotion = fromMotion;
    // The tween may call back after the component has gone, so the updater holds a Ref and checks
    // it instead of capturing `this`.
    Ref<Shaker> self = this;
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(0.0f, 1.0f, [=](float p) {
        if (Shaker* shaker = self.get()) {
            shaker->randomMotion = Math::Lerp(fromMotion, toMotion, p);
            shaker->randomMotionFranticness = Math::Lerp(fromFranticness, toFranticness, p);
        }
    });
    shakeTween = LumoTween::Tween::Make(updater, duration, ease);
    // The callback has its own delay, so replacing, stopping or finishing the tween neither
    // cancels it nor brings it forward.
    if (onComplete) LumoTween::Delay::Make(duration, std::move(onComplete));
}

void Shaker::ShakeUp(float duration, float motion, Ease ease, Action onComplete) {
    Shake(duration, 0, motion, randomMotionFranticness, randomMotionFranticness, ease, std::move(onComplete));
}

void Shaker::ShakeDown(float duration, float motion, Ease ease, Action onComplete) {
    Shake(duration, motion, 0, randomMotionFranticness, randomMotionFranticness, ease, std::move(onComplete));
}

void Shaker::Finish() {
    if (enabled() && shakeTween && shakeTween->isRunning()) shakeTween->Finish();
}

void Shaker::Destroyed() {
    if (shakeTween) shakeTween->Stop(false);
}
