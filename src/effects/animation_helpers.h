#pragma once
// Small helpers for the clip player and the state machine: a random start point, a boolean parameter set from an
// interface or animation event, and a clip length given in seconds.

#include <string>

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"

/// When started, sets every state of the object's clip player to one random normalised time.
class AnimationRandomStart : public Component {
public:
    static void Describe(Type<AnimationRandomStart>& type);
    void Started() override;
};

/// Sets one boolean parameter of a state machine.
class AnimatorParameterSetter : public Component {
public:
    static void Describe(Type<AnimatorParameterSetter>& type);
    void SetBool(bool value);
    void Created() override;

    /// This object's animator when not set.
    Ref<Animator> animator;
    std::string parameter;
    int parameterHash = 0;
};

/// Makes every clip of the object's clip player last `duration` seconds, whenever that value changes.
class SetAnimationDuration : public Component {
public:
    static void Describe(Type<SetAnimationDuration>& type);
    void SetDuration(float value);
    void Created() override;
    void Frame() override;

    float duration = 1;
    Ref<Animation> animation;
    /// The duration last applied; 0 at creation.
    float _duration = 0;

private:
    void Apply();
};
