#pragma once
// Jolts an object by an offset and eases it back to where it rests: the run camera's recoil after a kill.

#include "foundation/core/action.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class Kickback : public Component {
public:
    static void Describe(Type<Kickback>& type);

    /// Default-clock time of the ease back.
    float duration = 0;
    /// The jolt, in local units; the hit feedback writes it before every kick.
    Vec3 amount{0};
    EaseSelection ease = EaseSelection::Linear;
    LumoTween::TweenPtr tween;

    /// Finishes a running kick (back at rest), then jumps to rest + amount and eases back. Nothing while disabled.
    void Kick(Action onComplete = {});
    void KickAction() { Kick(); }
    /// Jumps a running kick to its end: the object is back at rest and its completion runs.
    void Finish();

    void Destroyed() override;
};
