#pragma once
// Follows the mean position of several targets, plus an offset, on chosen axes: the run camera, the blob shadow and
// the trail generator stand on it. It steps on a clock when given one, else every frame; with `smooth` it eases
// towards the goal, and beyond `smoothTheshold` it jumps there on all axes.

#include <vector>

#include "foundation/clock/steppable.h"
#include "platform/core/math.h"
#include "platform/scene/game_object.h"

class Stepper;

class FollowMulti : public Component, public Steppable {
public:
    static void Describe(Type<FollowMulti>& type);

    void Step(float time) override;
    bool IsComplete() const override { return false; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    void Started() override;
    void Frame() override;

    std::vector<Ref<GameObject>> targets;
    Vec3 offset{0};
    bool followX = true, followY = true, followZ = true;
    bool smooth = false;
    /// Easing rate per unit of step time.
    float smoothForce = 0;
    /// Distance beyond which the object jumps to the goal; 0 or less: never.
    float smoothTheshold = 0;
    /// The clock that steps it; every frame when not set.
    Ref<Stepper> stepper;

private:
    bool dontRemoveOnLoad_ = false;
};
