#pragma once
// The buffs that work on the life bar: after every kill the life-bar buff pours in a bonus that fades away; a
// poison keeps the bar draining at its poisoned rate for as long as the poison holds stacks.

#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "run/buffs/buff.h"

class Enemy;
class GameObject;
class HasHealth;
class HealthEffector;

class LifebarBuff : public Buff {
public:
    static void Describe(Type<LifebarBuff>& type);

    /// The bonus starts at this share of the bar's drain rate, per unit of frame time.
    float ratePercentIncrease = 0.2f;
    float killFadeDuration = 1;
    /// The running bonus.
    LumoTween::TweenPtr fade;

    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    void OnEnemyKilled(Enemy* enemy, HealthEffector* killer);
    void OnPlayerKilled(HealthEffector* killer);
    void StopBonus();
    void Leave();
    Ref<HasHealth> health_;
};

class LifebarPoison : public Buff {
public:
    static void Describe(Type<LifebarPoison>& type);

    /// Copied over the hero's cell when the poison takes hold.
    Ref<GameObject> animationPrefab;

    /// Refuses a missing hero and one who is immune.
    bool CanBeUsed(Player* player) override;
    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnCountChange(int delta) override;
};
