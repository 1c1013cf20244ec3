/*
 * Applies health changes in a fixed order: clamp, veto, write, announce, then kill at 0.
 */
#include "run/health/has_health.h"

#include <algorithm>

#include "platform/scene/type.h"

void HasHealth::Describe(Type<HasHealth>& type) {
    type.Base<Killable>().Field("maxHealth", &HasHealth::maxHealth).Field("autoKill", &HasHealth::autoKill);
}

void HasHealth::Created() { health_ = maxHealth; }

int HasHealth::EffectHealth(int amount, HealthEffector* effector) {
    if (!enabled()) return 0;
    // At 3 of 5, an amount of -10 becomes -3 and +10 becomes 2; veto and listeners get that real
    // change.
    const int change = std::clamp(health_ + amount, 0, std::max(maxHealth, 0)) - health_;
    if (!beforeHealthEffected.empty() && !beforeHealthEffected.Ask(effector, change)) return 0;
    health_ += change;
    onHealthEffected.Raise(effector, change);
    // Health is read again after the event, so a listener that raises it averts the kill.
    if (health_ == 0 && autoKill) Kill(effector, true);
    return change;
}
