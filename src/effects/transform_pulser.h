#pragma once
// Makes a target's scale pop and settle: a pulse jumps the local scale to its rest scale times `amount` and eases it
// back with ease-out quartic over `duration` on the default clock. A pulse still in its first quarter of eased
// progress is not restarted. The value watcher on the same object (when there is one) pulses it on every change.

#include <memory>

#include "foundation/core/value_change_watcher.h"
#include "foundation/tween/tween.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/game_object.h"

class TransformPulser : public Component {
public:
    static void Describe(Type<TransformPulser>& type);

    /// Starts a pulse, unless one is in its first quarter.
    void Pulse();

    void Created() override;
    void Enabled() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;

    /// Scale factor at the start of a pulse.
    float amount = 0;
    /// Length of the settle, in default-clock time.
    float duration = 0;
    /// Whose local scale pulses; this object when left empty.
    Ref<GameObject> pulseTarget;
    /// The trigger; the one on this object when left empty.
    Ref<ValueChangeWatcher> valueWatcher;
    /// The pulse tween, built on the first pulse and kept.
    LumoTween::TweenPtr rotator;
    /// From rest x amount to rest, written to the target's local scale.
    std::shared_ptr<LumoTween::Vector3ValueUpdater> updater;
};
