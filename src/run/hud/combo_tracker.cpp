/*
 * Both counters send their changes through SetTicks, which ignores an equal value, so onChange
 * means a real change. ComboTracker2 adds a countdown that SetTicks restarts and Frame runs down.
 */
#include "run/hud/combo_tracker.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void ComboTracker::Describe(Type<ComboTracker>& type) {
    type.Base<Component>().Field("minTicks", &ComboTracker::minTicks).Field("maxTicks", &ComboTracker::maxTicks);
}

void ComboTracker::Created() { SetTicks(minTicks); }

void ComboTracker::SetTicks(int ticks) {
    if (ticks == ticks_) return;
    ticks_ = ticks;
    onChange.Raise();
}

// With a maximum of 5, a tick at 5 gives 6, is cut back to 5 and raises nothing.
void ComboTracker::Tick() { SetTicks(std::min(std::max(ticks_ + 1, minTicks), maxTicks)); }

void ComboTracker::Reset() { SetTicks(minTicks); }

float ComboTracker::amountNormalized() const {
    if (maxTicks == minTicks) return 0;
    // From 1 to 5, 3 ticks give 0.5; equal bounds returned above, as they would divide by zero.
    const float t = static_cast<float>(ticks_ - minTicks) / static_cast<float>(maxTicks - minTicks);
    return std::clamp(t, 0.0f, 1.0f);
}

void ComboTracker2::Describe(Type<ComboTracker2>& type) {
    type.Base<Component>().Field("timePerTick", &ComboTracker2::timePerTick);
}

void ComboTracker2::Created() { Reset(); }

void ComboTracker2::SetTicks(int ticks) {
    if (ticks == ticks_) return;
    ticks_ = ticks;
    time_ = timePerTick;
    onChange.Raise();
}

void ComboTracker2::Reset() {
    if (ticks_ == minTicks) return;
    SetTicks(minTicks);
}

void ComboTracker2::Tick() {
    // Always a change: no ceiling.
    SetTicks(ticks_ + 1);
}

void ComboTracker2::Untick() { SetTicks(std::max(ticks_ - 1, minTicks)); }

void ComboTracker2::Frame() {
    time_ -= World::Current().deltaTime();
    // At minTicks nothing changes, so the timer is not restarted and keeps falling below 0 until
    // the next Tick.
    if (time_ <= 0) Untick();
}
