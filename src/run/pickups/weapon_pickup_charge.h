#pragma once
// While held, every thrown weapon that lands and stays on the board can be picked up again:
// its shadow turns green and grows, a pick-up waits on its cell, and taking that pick-up clears the weapon away.

#include "platform/core/ref.h"
#include "run/buffs/buff.h"

class Item;
class Pickup;
class Projectile;

class WeaponPickupCharge : public Buff {
public:
    static void Describe(Type<WeaponPickupCharge>& type);

    /// Laid on the cell of each landed weapon.
    Ref<Pickup> pickupPrefab;

    void Use(Player* onPlayer) override;

protected:
    void OnComplete() override;

private:
    void OnUseItem(Item* item);
    void OnLanded(Projectile& projectile);
};
