/*
 * Plays a rotation through one tween that is built on the first turn and reused for the later
 * ones. Created must run first, since it fills in the target and watcher and builds the updater
 * that writes the angles. Enabled and Disabled tie Rotate to the watcher's changes.
 */
#include "effects/transform_flipper.h"

#include "foundation/clock/stepper.h"
#include "platform/scene/type.h"

void TransformFlipper::Describe(Type<TransformFlipper>& type) {
    type.Base<Component>()
        .Field("fromRotation", &TransformFlipper::fromRotation)
        .Field("toRotation", &TransformFlipper::toRotation)
        .Field("ease", &TransformFlipper::ease)
        .Field("duration", &TransformFlipper::duration)
        .Field("rotateTarget", &TransformFlipper::rotateTarget)
        .Field("valueWatcher", &TransformFlipper::valueWatcher)
        .Action("Rotate", &TransformFlipper::Rotate);
}

void TransformFlipper::Created() {
    if (!valueWatcher) valueWatcher = GetComponent<ValueChangeWatcher>();
    if (!rotateTarget) rotateTarget = &gameObject();
    // The updater keeps its own reference to the target: assigning `rotateTarget` later does not
    // redirect it, and a target that has gone is skipped.
    Ref<GameObject> target = rotateTarget;
    updater = std::make_shared<LumoTween::Vector3ValueUpdater>(fromRotation, toRotation, [target](const Vec3& angles) {
        if (GameObject* object = target.get()) object->transform().SetLocalEulerAngles(angles);
    });
}

void TransformFlipper::Enabled() {
    if (ValueChangeWatcher* watcher = valueWatcher.get()) watcher->onChange.Add(this, &TransformFlipper::Rotate);
}

void TransformFlipper::Disabled() {
    if (ValueChangeWatcher* watcher = valueWatcher.get()) watcher->onChange.Remove(this, &TransformFlipper::Rotate);
}

void TransformFlipper::Rotate() {
    if (!updater) return;
    if (!rotator) {
        // Duration and easing are read here once; changing the fields after the first turn has no
        // effect on this tween.
        rotator = LumoTween::Tween::Make(updater, duration, EaseFunctions::getEaseForSelection(ease));
        // Keeps the finished tween on the clock so that Reset can play it again.
        if (Stepper* clock = Stepper::defaultStepper()) clock->RetainAfterComplete(*rotator);
        rotator->Pause();
    }
    rotator->Reset();
}

void TransformFlipper::Destroyed() {
    // Checks that a clock exists before asking for it, so teardown doesn't look one up where there
    // is none.
    if (rotator && Stepper::stepperExists()) Stepper::defaultStepper()->ScheduleRemoval(rotator);
}
