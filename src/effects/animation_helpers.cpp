/*
 * Adjusts clip states and animator parameters from component events. The duration helper compares
 * the public field with the value it last applied, so a change is picked up whether it arrives
 * through SetDuration or by writing the field.
 */
#include "effects/animation_helpers.h"

#include "platform/core/random.h"
#include "platform/scene/type.h"

void AnimationRandomStart::Describe(Type<AnimationRandomStart>& type) { type.Base<Component>(); }

void AnimationRandomStart::Started() {
    // Drawn once, outside the loop, so that all states share the same phase.
    float at = Random::Value();
    if (Animation* clips = GetComponent<Animation>())
        for (AnimationState& state : clips->states()) state.SetNormalizedTime(at);
}

void AnimatorParameterSetter::Describe(Type<AnimatorParameterSetter>& type) {
    type.Base<Component>()
        .Field("animator", &AnimatorParameterSetter::animator)
        .Field("parameter", &AnimatorParameterSetter::parameter)
        .Action("SetBool", &AnimatorParameterSetter::SetBool);
}

void AnimatorParameterSetter::Created() {
    // An animator assigned beforehand is kept; the object's own is only the fallback.
    if (!animator) animator = GetComponent<Animator>();
    parameterHash = Animator::StringToHash(parameter);
}

void AnimatorParameterSetter::SetBool(bool value) {
    if (Animator* machine = animator.get()) machine->SetBool(parameter, value);
}

void SetAnimationDuration::Describe(Type<SetAnimationDuration>& type) {
    type.Base<Component>()
        .Field("duration", &SetAnimationDuration::duration)
        .Action("SetDuration", &SetAnimationDuration::SetDuration);
}

void SetAnimationDuration::Created() {
    animation = GetComponent<Animation>();
    // The applied value starts at 0, so a duration left at its default of 1 is applied here.
    if (duration != _duration) Apply();
}

void SetAnimationDuration::Frame() {
    // An animated duration takes effect in the frame it changes.
    if (duration != _duration) Apply();
}

void SetAnimationDuration::SetDuration(float value) {
    // Compares with the applied value, not the field, so repeated calls cost nothing.
    if (value == _duration) return;
    duration = value;
    Apply();
}

void SetAnimationDuration::Apply() {
    _duration = duration;
    // Speed is the clip's length over the wanted time: a 3 second clip with duration 1.5 plays at
    // speed 2.
    if (Animation* clips = animation.get())
        for (AnimationState& state : clips->states()) state.speed = state.length() / duration;
}
