#pragma once
// Jiggles an object about an anchor with smooth noise: each enabled local axis is offset by (noise - 0.5) x
// `randomMotion`, the noise read at (time + `perlinOffset`) x `randomMotionFranticness` of scaled game time. A burst
// tweens the strength and the speed from one pair of values to another on the default clock. The run camera, bats,
// missiles and the prize reel carry one.

#include <functional>

#include "foundation/core/action.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/scene/game_object.h"

class Shaker : public Component {
public:
    static void Describe(Type<Shaker>& type);

    /// Strength: the noise offset is scaled by it.
    float randomMotion = 1;
    /// Speed: multiplies the noise time.
    float randomMotionFranticness = 1;
    /// Noise phase; every burst draws a new one.
    float perlinOffset = 0;
    bool shakeX = true;
    bool shakeY = true;
    bool shakeZ = false;
    /// The local position jiggled about; taken when the component starts.
    Vec3 anchor{0};
    LumoTween::TweenPtr shakeTween;

    void ResetAnchor() { anchor = transform().localPosition(); }
    void SetAnchor(Vec3 localPosition) { anchor = localPosition; }
    /// Sets the strength and repositions at once, even at 0 (which puts the object on its anchor).
    void SetRandomMotion(float motion);
    /// A burst: strength and speed run from their first to their second values over `duration`. A running burst
    /// stronger than both ends keeps going and this call does nothing; otherwise it is replaced. `onComplete` runs
    /// after `duration` whatever happens to the burst.
    void Shake(float duration, float fromMotion, float toMotion, float fromFranticness, float toFranticness,
               Ease ease = nullptr, Action onComplete = {});
    void ShakeUp(float duration, float motion, Ease ease = nullptr, Action onComplete = {});
    void ShakeDown(float duration, float motion, Ease ease = nullptr, Action onComplete = {});
    /// Jumps a running burst to its end values.
    void Finish();

    void Started() override { ResetAnchor(); }
    void Frame() override;
    void Destroyed() override;

private:
    void Reposition();
};
