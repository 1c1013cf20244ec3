#pragma once
// A countdown on its object's scaled frame time with tick marks: when the remaining time passes a mark, the blink
// objects hide for a blink (on the default clock) and show again; when it runs out, the component disables itself
// and may destroy its object. The timed trap derives from it and extends the two steps.

#include <vector>

#include "foundation/tween/delay.h"
#include "platform/scene/game_object.h"

class ParticleSystem;

class TimedComponent : public Component {
public:
    static void Describe(Type<TimedComponent>& type);

    /// Hides the blink objects for a blink; a blink still running ends first. Overrides call this first.
    virtual void OnCountdownTick();
    /// Disables the component, destroys the object when asked and releases the completion particles, which leave the
    /// object and play out on their own. Overrides call this first.
    virtual void OnCountdownComplete();
    void SetVisible(bool visible);
    /// Ends a running blink, which shows the objects again.
    void FinishDelay();

    void Frame() override;
    void Destroyed() override;

    /// Remaining seconds, counted down in place.
    float duration = 0;
    /// Remaining-time marks at which a tick happens; several crossed in one frame give one tick.
    std::vector<float> tickTimes;
    std::vector<Ref<GameObject>> blinkObjects;
    bool destroyOnComplete = false;
    /// Released when the countdown completes, or none.
    Ref<ParticleSystem> countdownCompleteParticles;
    /// The length of a blink in default-clock time.
    float blinkDuration = 0.4f;
    /// The running blink, or null.
    std::shared_ptr<LumoTween::Delay> delay;
};
