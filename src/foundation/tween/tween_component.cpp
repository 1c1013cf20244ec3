/*
 * Enabled turns the fields into a running tween: it resolves the curve, has the concrete class's
 * createTween build the tween, and then copies the loop settings onto it. Each createTween hands
 * its object and fields to one XGameObjectTween function along with the completion action. The
 * Describe methods register fields by name, and those of the concrete classes build on
 * TweenComponent's, so the shared fields are declared once.
 */
#include "foundation/tween/tween_component.h"

#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

namespace LumoTween {

void TweenComponent::Describe(Type<TweenComponent>& type) {
    type.Base<Component>()
        .Field("duration", &TweenComponent::duration)
        .Field("easeSelection", &TweenComponent::easeSelection)
        .Field("loopCount", &TweenComponent::loopCount)
        .Field("loopType", &TweenComponent::loopType);
}

void TweenComponent::Enabled() {
    // The action reaches the component through a Ref and does nothing when that gives null, so it
    // holds no raw pointer to a component that may be gone.
    onComplete = [self = Ref<TweenComponent>(this)] {
        if (TweenComponent* c = self.get()) Destroy(*c);
    };
    ease = EaseFunctions::getEaseForSelection(easeSelection);
    // createTween must not return null, as the next lines write to the result. It receives its own
    // copy of onComplete and may move it on while the field keeps its value.
    tween = createTween(duration, ease, onComplete);
    // Copied after creation because Init sets loopType to Loop. A loopCount of 2 plays three
    // passes, and onComplete runs only after the third; with -1 the component never removes itself
    // this way.
    tween->loopCount = loopCount;
    tween->loopType = loopType;
}

void TweenComponent::Disabled() {
    // Stopping without OnComplete keeps the removal action from running, so a disabled component
    // stays and can be enabled again. If the tween has already completed, Stop does nothing.
    if (tween) tween->Stop(false);
}

void MoveTo::Describe(Type<MoveTo>& type) { type.Base<TweenComponent>().Field("toPosition", &MoveTo::toPosition); }
TweenPtr MoveTo::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::moveTo(gameObject(), toPosition, seconds, curve, std::move(then), true);
}

void MoveFrom::Describe(Type<MoveFrom>& type) {
    type.Base<TweenComponent>().Field("fromPosition", &MoveFrom::fromPosition);
}
// Only the start is passed; the end has to come from the object.
TweenPtr MoveFrom::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::moveFrom(gameObject(), fromPosition, seconds, curve, std::move(then), true);
}

void MoveFromTo::Describe(Type<MoveFromTo>& type) {
    type.Base<TweenComponent>()
        .Field("fromPosition", &MoveFromTo::fromPosition)
        .Field("toPosition", &MoveFromTo::toPosition);
}
// Both ends come from the fields, so the path does not depend on where the object stands when
// enabled.
TweenPtr MoveFromTo::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::moveFromTo(gameObject(), fromPosition, toPosition, seconds, curve, std::move(then), true);
}

void MoveBy::Describe(Type<MoveBy>& type) {
    type.Base<TweenComponent>().Field("byAmount", &MoveBy::byAmount).Field("newTargetOnLoop", &MoveBy::newTargetOnLoop);
}
// With byAmount 2 on one axis, a start at 0 and plain looping, the passes run 0 to 2 and 2 to 4
// with newTargetOnLoop, and 0 to 2 each time without it.
TweenPtr MoveBy::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::moveBy(gameObject(), byAmount, seconds, curve, std::move(then), true, newTargetOnLoop);
}

void RotateBy::Describe(Type<RotateBy>& type) {
    type.Base<TweenComponent>()
        .Field("byAmount", &RotateBy::byAmount)
        .Field("newTargetOnLoop", &RotateBy::newTargetOnLoop);
}
TweenPtr RotateBy::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::rotateBy(gameObject(), byAmount, seconds, curve, std::move(then), true, newTargetOnLoop);
}

void ScaleFromTo::Describe(Type<ScaleFromTo>& type) {
    type.Base<TweenComponent>().Field("fromScale", &ScaleFromTo::fromScale).Field("toScale", &ScaleFromTo::toScale);
}
// This call ends in three bools, more than the others here. Swapped flags would still compile, so
// check their order against the declaration when changing it.
TweenPtr ScaleFromTo::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::scaleFromTo(gameObject(), fromScale, toScale, seconds, curve, std::move(then), false,
                                         false, true);
}

void ColorTo::Describe(Type<ColorTo>& type) {
    type.Base<TweenComponent>().Field("toColor", &ColorTo::toColor).Field("shaderColor", &ColorTo::shaderColor);
}
// An unset toColor is zero in all four channels, alpha included, so content has to set it for a
// visible end colour.
TweenPtr ColorTo::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::colorTo(gameObject(), toColor, seconds, curve, std::move(then), shaderColor, true);
}

void ColorFrom::Describe(Type<ColorFrom>& type) {
    type.Base<TweenComponent>().Field("fromColor", &ColorFrom::fromColor).Field("shaderColor", &ColorFrom::shaderColor);
}
TweenPtr ColorFrom::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::colorFrom(gameObject(), fromColor, seconds, curve, std::move(then), shaderColor, true);
}

void VolumeTo::Describe(Type<VolumeTo>& type) { type.Base<TweenComponent>().Field("toVolume", &VolumeTo::toVolume); }
// An unset toVolume is 0, which fades to silence.
TweenPtr VolumeTo::createTween(float seconds, Ease curve, Action then) {
    return XGameObjectTween::volumeTo(gameObject(), toVolume, seconds, curve, std::move(then), true);
}

}  // namespace LumoTween

// Defined outside the LumoTween namespace, so the library's types are qualified here, whereas Ease
// and Action are not.
void ColorFromTo::Describe(Type<ColorFromTo>& type) {
    type.Base<LumoTween::TweenComponent>()
        .Field("fromColor", &ColorFromTo::fromColor)
        .Field("toColor", &ColorFromTo::toColor)
        .Field("shaderColor", &ColorFromTo::shaderColor);
}
LumoTween::TweenPtr ColorFromTo::createTween(float seconds, Ease curve, Action then) {
    return LumoTween::XGameObjectTween::colorFromTo(gameObject(), fromColor, toColor, seconds, curve, std::move(then),
                                                    shaderColor, true);
}
