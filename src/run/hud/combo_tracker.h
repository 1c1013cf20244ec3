#pragma once
// The run's combo: grows with each collected points pick-up up to its maximum, and falls back to its minimum when an
// enemy escapes. ComboTracker2 is a counter without ceiling that loses a tick whenever timePerTick passes without a
// new one.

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
    /// Where the ticks stand between minTicks and maxTicks, 0..1; 0 when the two are equal.
    float amountNormalized() const;
    int ticks() const { return ticks_; }
    void SetTicks(int ticks);
    /// One more, raised to at least minTicks and then held to at most maxTicks.
    void Tick();
    void Reset();

    void Created() override;

private:
    int ticks_ = 1;
};

class ComboTracker2 : public Component {
public:
    static void Describe(Type<ComboTracker2>& type);

    static constexpr int minTicks = 1;
    /// The ticks at which amountNormalized reaches 1; it is not clamped beyond.
    static constexpr int normalizeMax = 5;

    /// Seconds of scaled time that one tick lasts.
    float timePerTick = 1;
    Event<> onChange;

    int amount() const { return ticks_; }
    float amountNormalized() const { return static_cast<float>(ticks_) / normalizeMax; }
    int ticks() const { return ticks_; }
    /// A change restarts the timer and raises onChange.
    void SetTicks(int ticks);
    /// Seconds left before the next tick is lost.
    float time() const { return time_; }
    void Tick();
    void Untick();
    void Reset();

    void Created() override;
    void Frame() override;

private:
    int ticks_ = 1;
    float time_ = 0;
};
