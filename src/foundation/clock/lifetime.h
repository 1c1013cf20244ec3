#pragma once
// Destroys its object, with everything under it, once its seconds of scaled frame time have run out: creatures and
// traps that vanish after a while, a burst of particles that has played. One may wait disabled and start counting
// when it is enabled.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class Lifetime : public Component {
public:
    static void Describe(Type<Lifetime>& type);

    void Started() override;
    void Frame() override;

    /// Remaining over starting seconds: 1 at the start, 0 at the end.
    float normalizedTime() const { return startSeconds > 0 ? seconds / startSeconds : 0; }

    /// Seconds of scaled time left.
    float seconds = 0;
    /// `seconds` as it stood when the component started.
    float startSeconds = 0;
    /// Raised once, just before the object is destroyed.
    Event<> beforeDeath;

private:
    bool expired_ = false;
};
