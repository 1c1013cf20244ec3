#pragma once
// A potion that pours charge into the charge bar the moment it is taken, then ends.
// The bar fills whole cells first and keeps what does not fit out.

#include "run/buffs/buff.h"

class ChargeAdjustPotion : public Buff {
public:
    static void Describe(Type<ChargeAdjustPotion>& type);

    /// Charge units added; one unit fills one cell.
    float charges = 3;

    void Use(Player* onPlayer) override;
};
