#pragma once
// Counts events over a sliding window of game time: it remembers the times of the last `maxTicks` events.

#include <vector>

class RateTracker {
public:
    RateTracker(float rateTime, int maxTicks);
    virtual ~RateTracker() = default;

    /// Records an event now, in place of the oldest one remembered.
    virtual void Tick();
    /// Events per second over the last `rateTime` seconds.
    float rate() const;
    /// The share of the remembered events that fall inside the window: rate over (maxTicks / rateTime).
    float rateAmount() const;

    float rateTime;
    int maxTicks;
    /// Game times (scaled seconds since start-up) of the remembered events; the lowest value for none.
    std::vector<double> ticks;
};
