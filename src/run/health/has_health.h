#pragma once
// A killable with whole-number health between 0 and its maximum. A change may be vetoed beforehand; reaching 0 kills
// when autoKill is set. A disabled one refuses every change.

#include "platform/core/event.h"
#include "run/health/killable.h"

class HasHealth : public Killable {
public:
    static void Describe(Type<HasHealth>& type);

    int maxHealth = 1;
    bool autoKill = true;

    /// Raised after every accepted change, 0 included, with the effector (or null) and the change.
    Event<HealthEffector*, int> onHealthEffected;
    /// Asked with the effector and the change before it is applied; the handler added last decides.
    Veto<HealthEffector*, int> beforeHealthEffected;

    int health() const { return health_; }
    /// Writes the health directly, past vetoes and events.
    void SetHealth(int value) { health_ = value; }
    /// Health back to the maximum; a killed object stays killed.
    void Reset() { health_ = maxHealth; }

    /// Applies amount within 0..maxHealth and returns the change made (0 when refused or disabled).
    virtual int EffectHealth(int amount, HealthEffector* effector);

    void Created() override;

private:
    int health_ = 1;
};
