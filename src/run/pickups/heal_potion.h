#pragma once
// A potion that refills part of the life bar the moment it is taken and flashes a highlight over the bar, then ends:
// it never stays among the player's buffs, so every heal potion acts on its own.

#include "platform/core/math.h"
#include "run/buffs/buff.h"

class HealPotion : public Buff {
public:
    static void Describe(Type<HealPotion>& type);

    /// Added to the life bar's fill (0..1).
    float amount = 0;
    /// The highlight's colour at the start of its fade; it fades to the same colour, transparent.
    Color highlightColor{0, 1, 0, 1};
    /// Length of the fade, in default-clock time.
    float highlightDuration = 2;

    void Use(Player* onPlayer) override;
};
