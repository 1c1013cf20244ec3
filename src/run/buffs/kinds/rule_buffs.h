#pragma once
// The buffs that change a rule of the run while held: the charge bar fills faster, thrown weapons collect coins, a
// gravestone's ghost is kept down (or fights for the hero), the special costs fewer charges.

#include "run/buffs/buff.h"

class Item;

class ChargebarBuff : public Buff {
public:
    static void Describe(Type<ChargebarBuff>& type);

    /// Charge added per unit of frame time, times the square root of the stacks.
    float rate = 0;

    void Frame() override;
};

class CollectorWeapons : public Buff {
public:
    static void Describe(Type<CollectorWeapons>& type);

    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    void OnUseItem(Item* item);
    void Leave();
};

class GhostAmulet : public Buff {
public:
    static void Describe(Type<GhostAmulet>& type);

    /// A chaser trap fires a friendly ghost instead of keeping its ghost down.
    bool lvl2 = false;
    bool isLvl2() const { return lvl2; }
};

class SpecialCostBuff : public Buff {
public:
    static void Describe(Type<SpecialCostBuff>& type);

    /// Whole charges taken off the cost of every special.
    int reduction = 0;

    void Use(Player* onPlayer) override;
    void Destroyed() override;

protected:
    void OnComplete() override;
};
