#pragma once
// The buffs that guard the hero. A damage shield absorbs one point of damage per stack; its stack raiser lifts the
// shield's maximum and hands the hero a shield; a helmet turns projectiles away (aside, or back to their thrower);
// poison immunity makes every poison refuse the hero.

#include <string_view>

#include "platform/core/ref.h"
#include "run/buffs/buff.h"

class GameObject;
class HasHealth;
class HealthEffector;

class DamageShield : public Buff {
public:
    static void Describe(Type<DamageShield>& type);

    /// Copied over the hero's cell when the shield gains ("new") or loses ("break") stacks.
    Ref<GameObject> shieldAnimationPrefab;

    /// The shield's own maximum plus the increase of the holder's stack raiser.
    int maxStacks() const override;
    void Use(Player* onPlayer) override;
    /// The part of a health change that passes the shield; damage spends one stack per point.
    int OnHealthEffect(int amount, HealthEffector* effector);

protected:
    void OnCountChange(int delta) override;

private:
    void PlayAnimation(std::string_view trigger);
};

class ShieldStacks : public Buff {
public:
    static void Describe(Type<ShieldStacks>& type);

    /// Given, silent, to the hero when this buff is used.
    Ref<DamageShield> shieldBuffPrefab;

    int stacksIncrease() const { return stacksIncrease_; }
    /// Its stacks show on the shield it gives.
    bool showsInBar() const override { return false; }
    void Use(Player* onPlayer) override;

private:
    int stacksIncrease_ = 0;
};

class Helmet : public Buff {
public:
    static void Describe(Type<Helmet>& type);

    /// Send a projectile back to its thrower's cell instead of knocking it aside.
    bool returnToSender = false;

    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    bool AllowHealthChange(HealthEffector* effector, int delta);
    void Leave();
    Ref<HasHealth> health_;
};

class PoisonImmunity : public Buff {
public:
    static void Describe(Type<PoisonImmunity>& type);
};
