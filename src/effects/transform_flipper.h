#pragma once
// Turns a target from one set of local Euler angles to another over `duration` on the default clock, along the
// chosen easing curve. Every turn starts again from `fromRotation`. The value watcher on the same object (when there
// is one) turns it on every change.

#include <memory>

#include "foundation/core/value_change_watcher.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/tween.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/game_object.h"

class TransformFlipper : public Component {
public:
    static void Describe(Type<TransformFlipper>& type);

    /// Starts a turn from the beginning, even while one runs.
    void Rotate();

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    /// Local Euler angles in degrees at the start and end of a turn, read once at creation.
    Vec3 fromRotation{0};
    Vec3 toRotation{0};
    EaseSelection ease = EaseSelection::Linear;
    /// Length of a turn, in default-clock time.
    float duration = 0;
    /// What turns; this object when left empty.
    Ref<GameObject> rotateTarget;
    /// The trigger; the one on this object when left empty.
    Ref<ValueChangeWatcher> valueWatcher;
    LumoTween::TweenPtr rotator;
    std::shared_ptr<LumoTween::Vector3ValueUpdater> updater;
};
