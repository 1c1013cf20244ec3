/*
 * Pulses a scale through one reusable tween, built on the first pulse. Created records the
 * target's scale as the rest value, Frame keeps the starting scale in line with `amount`, and
 * Pulse restarts the tween. The watcher triggers Pulse only while the component is enabled.
 */
#include "effects/transform_pulser.h"

#include "foundation/clock/stepper.h"
#include "platform/scene/type.h"

void TransformPulser::Describe(Type<TransformPulser>& type) {
    type.Base<Component>()
        .Field("amount", &TransformPulser::amount)
        .Field("duration", &TransformPulser::duration)
        .Field("pulseTarget", &TransformPulser::pulseTarget)
        .Field("valueWatcher", &TransformPulser::valueWatcher)
        .Action("Pulse", &TransformPulser::Pulse);
}

void TransformPulser::Created() {
    if (!valueWatcher) valueWatcher = GetComponent<ValueChangeWatcher>();
    if (!pulseTarget) pulseTarget = &gameObject();
    // Read once, before a pulse can alter it. Scale changes made elsewhere later are overwritten
    // by the next pulse, which settles back to this value.
    Vec3 rest = pulseTarget->transform().localScale();
    Ref<GameObject> target = pulseTarget;
    updater = std::make_shared<LumoTween::Vector3ValueUpdater>(rest * amount, rest, [target](const Vec3& scale) {
        if (GameObject* object = target.get()) object->transform().SetLocalScale(scale);
    });
}

void TransformPulser::Enabled() {
    if (ValueChangeWatcher* watcher = valueWatcher.get()) watcher->onChange.Add(this, &TransformPulser::Pulse);
}

void TransformPulser::Disabled() {
    if (ValueChangeWatcher* watcher = valueWatcher.get()) watcher->onChange.Remove(this, &TransformPulser::Pulse);
}

// Multiplies the rest scale, not the previous start, so repeated frames don't compound: rest 2
// with amount 1.5 gives 3 every time.
void TransformPulser::Frame() {
    // A changed amount takes effect at the next pulse; the rest scale stays the one taken at creation.
    if (updater) updater->setFromValue(updater->toValue * amount, false);
}

void TransformPulser::Pulse() {
    if (!updater) return;
    if (!rotator) {
        rotator = LumoTween::Tween::Make(updater, duration, EaseFunctions::easeOutQuart);
        if (Stepper* clock = Stepper::defaultStepper()) clock->RetainAfterComplete(*rotator);
        rotator->Pause();
    } else if (rotator->progress <= 0.25f) {
        // Progress is eased, and ease-out quartic reaches 0.25 after about 7% of the duration, so
        // only triggers in quick succession are swallowed. A tween just made takes the other
        // branch, or its first pulse would be refused.
        return;
    }
    rotator->Reset();
}

void TransformPulser::Destroyed() {
    if (rotator && Stepper::stepperExists()) Stepper::defaultStepper()->ScheduleRemoval(rotator);
}
