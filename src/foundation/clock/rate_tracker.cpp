/*
 * Keeps event times in a fixed set of slots, each Tick overwriting the smallest time, and derives
 * the rate by counting the slots that fall inside the window.
 */
#include "foundation/clock/rate_tracker.h"

#include <limits>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

RateTracker::RateTracker(float window, int slots)
    : rateTime(window), maxTicks(slots), ticks(static_cast<size_t>(slots), std::numeric_limits<double>::lowest()) {}

void RateTracker::Tick() {
    if (ticks.empty()) return;
    size_t oldest = 0;
    for (size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i] < ticks[oldest]) oldest = i;
    ticks[oldest] = Time::time();
}

float RateTracker::rate() const {
    double since = Time::time() - rateTime;
    int count = 0;
    for (double t : ticks) count += t > since ? 1 : 0;
    // With 10 slots and a 2 s window the result cannot exceed 5 per second, however many events
    // come.
    return static_cast<float>(count) / rateTime;
}

float RateTracker::rateAmount() const { return rate() / (static_cast<float>(maxTicks) / rateTime); }
