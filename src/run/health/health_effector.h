#pragma once
// A trigger that changes the health of what it touches, or kills outright what has no health: the player's body,
// enemy attacks, traps and projectiles carry one.

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

class Collider;
class HasHealth;
class Killable;

class HealthEffector : public Component {
public:
    static void Describe(Type<HealthEffector>& type);

    /// Negative damages, positive heals.
    int healthEffect = 0;
    std::string soundEffect;
    bool alwaysPlaySound = false;
    bool destroyOnEffect = false;

    /// Asked with the touched collider before anything happens; the handler added last decides.
    Veto<Collider*> beforeEffect;
    Event<HasHealth*> onEffect;
    Event<Killable*> onKill;
    /// Null when a killable without health was killed.
    Event<HasHealth*> onEffectOrKill;

    /// Changes the target's health by amount and raises the events.
    virtual void Effect(HasHealth& target, int amount);

    void TriggerEntered(Collider& other) override;
};
