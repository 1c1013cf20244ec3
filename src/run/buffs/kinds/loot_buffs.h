#pragma once
// The buffs that pay: the pick-pocket may pay coins for a kill, a point crit may count a points pick-up double, the
// big coin makes coins give their buffed amount. A coin crit is held and shown like any buff; nothing reads it.

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "run/buffs/buff.h"

class Currency;
class Enemy;
class HealthEffector;

class PickPocket : public Buff {
public:
    static void Describe(Type<PickPocket>& type);

    /// Drawn in turn: three coins, else two, else one.
    float probability = 0;
    float trippleProbability = 0;
    float quadrupleProbability = 0;
    Ref<Currency> coinPrefab;
    /// Time before the first coin, and between coins.
    static constexpr float FIRST_COIN_DELAY = 0.25f;
    static constexpr float COIN_INTERVAL = 0.32f;

    void Use(Player* onPlayer) override;
    /// The coins one kill pays: 0 to 3.
    int DrawCoins() const;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    void OnEnemyKilled(Enemy* enemy, HealthEffector* killer);
};

class PointCrit : public Buff {
public:
    static void Describe(Type<PointCrit>& type);

    float probabilityPerCount = 0;

    float probability() const { return probabilityPerCount * static_cast<float>(count()); }
    /// Whether this points pick-up counts double.
    bool Proc() const;
    void Use(Player* onPlayer) override;
};

/// The point crit's twin for gold: each coin the hero takes may count double.
class CoinCrit : public PointCrit {
public:
    static void Describe(Type<CoinCrit>& type);
    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    void OnCoins(int amount, Vec3 at, bool buffed);
    void Leave();
};

class BigCoinBuff : public Buff {
public:
    static void Describe(Type<BigCoinBuff>& type);

    BigCoinBuff();
    void Use(Player* onPlayer) override;

protected:
    void OnComplete() override;
};
