#pragma once
// The run's combo: grows with each collected points pick-up up to its maximum, and falls back to its minimum when an
// enemy escapes.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class ComboTracker : public Component {
public:
    static void Describe(Type<ComboTracker>& type);

    int minTicks = 1;
    int maxTicks = 0;
    /// Raised when the ticks change.
    Event<> onChange;

    int amount() const { return ticks_; }
    float amountNormalized() const;
    int ticks() const { return ticks_; }
    void SetTicks(int ticks);
    void Tick();
    void Reset();

private:
    int ticks_ = 1;
};
