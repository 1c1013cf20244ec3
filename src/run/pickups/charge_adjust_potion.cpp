/*
 * Asks the bar for its present total plus charges, so 2 becomes 5 by default; a player without a
 * bar still uses up the potion.
 */
#include "run/pickups/charge_adjust_potion.h"

#include "platform/scene/type.h"
#include "run/hud/charge_bar.h"
#include "run/player/player.h"

void ChargeAdjustPotion::Describe(Type<ChargeAdjustPotion>& type) {
    type.Base<Buff>().Field("charges", &ChargeAdjustPotion::charges);
}

void ChargeAdjustPotion::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    if (ChargeBar* bar = onPlayer->chargeBar()) bar->SetChargeAmount(bar->totalChargeAmount() + charges);
    Complete();
}
