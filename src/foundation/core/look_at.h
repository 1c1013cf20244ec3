#pragma once
// Turning towards a target: LookAt points one of its object's axes at a target, smoothly or at once, on a clock when
// given one, else after every frame; LookAt2d turns a flat sprite in its plane, mirroring it instead of turning it
// upside down when asked.

#include "foundation/clock/steppable.h"
#include "platform/core/math.h"
#include "platform/scene/game_object.h"

class Stepper;

class LookAt : public Component, public Steppable {
public:
    static void Describe(Type<LookAt>& type);

    void Step(float time) override;
    bool IsComplete() const override { return false; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    void Started() override;
    void AfterFrame() override;

    Ref<GameObject> target;
    /// The axis that should point at the target, in the parent's space.
    Vec3 forwardVector{0, 0, 1};
    bool smooth = false;
    /// Turning rate per second of scaled frame time, when smooth.
    float smoothSpeed = 0;
    /// The clock that steps it; after every frame when not set.
    Ref<Stepper> stepper;

private:
    bool dontRemoveOnLoad_ = false;
};

class LookAt2d : public Component {
public:
    static void Describe(Type<LookAt2d>& type);

    void Frame() override;

    Ref<GameObject> target;
    /// Mirrors the sprite rather than turning it past upright.
    bool keepUpright = true;
};
