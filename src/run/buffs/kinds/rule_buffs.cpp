/*
 * Changes run rules through the player that holds the buff. The charge bar is fed every frame, the
 * weapon rule acts when an item is used, and the special's discount is a number written to the
 * player and set back to 0 at the end. The ghost amulet only carries a flag for others to read.
 */
#include "run/buffs/kinds/rule_buffs.h"

#include <cmath>

#include "foundation/core/game_layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/hud/charge_bar.h"
#include "run/items/item.h"
#include "run/player/player.h"

void ChargebarBuff::Describe(Type<ChargebarBuff>& type) { type.Base<Buff>().Field("rate", &ChargebarBuff::rate); }

void ChargebarBuff::Frame() {
    const Player* holder = player();
    ChargeBar* bar = holder ? holder->chargeBar() : nullptr;
    // A disabled bar gets no charge from the buff.
    if (!bar || !bar->enabled()) return;
    // The square root makes extra stacks worth less: with a rate of 2, one stack adds 2 per unit
    // of time, four add 4 and nine add 6.
    bar->AdjustAmount(World::Current().deltaTime() * rate * std::sqrt(static_cast<float>(count())));
}

void CollectorWeapons::Describe(Type<CollectorWeapons>& type) { type.Base<Buff>(); }

void CollectorWeapons::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (onPlayer) onPlayer->onUseItem.Add(this, &CollectorWeapons::OnUseItem);
}

void CollectorWeapons::OnUseItem(Item* item) {
    if (!item || item->type != Item::Type::Weapon) return;
    // A negative layer leaves the weapon where it is. Leave only stops listening, so weapons
    // already moved keep their layer.
    if (const int layer = Layers::COLLECTOR_WEAPON(); layer >= 0) item->gameObject().SetLayer(layer);
}

void CollectorWeapons::Leave() {
    if (Player* holder = player()) holder->onUseItem.Remove(this, &CollectorWeapons::OnUseItem);
}

void CollectorWeapons::OnComplete() {
    Leave();
    Buff::OnComplete();
}

void CollectorWeapons::Destroyed() {
    Leave();
    Buff::Destroyed();
}

void GhostAmulet::Describe(Type<GhostAmulet>& type) {
    type.Base<Buff>().Field("lvl2", &GhostAmulet::lvl2).Property("isLvl2", &GhostAmulet::isLvl2);
}

void SpecialCostBuff::Describe(Type<SpecialCostBuff>& type) {
    type.Base<Buff>().Field("reduction", &SpecialCostBuff::reduction);
}

void SpecialCostBuff::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    // Assigned, not added, and the stacks are not read: a reduction of 2 stays 2 however many are
    // held.
    if (onPlayer) onPlayer->specialCostReduction = reduction;
}

void SpecialCostBuff::OnComplete() {
    if (Player* holder = player(); holder && !completed()) holder->specialCostReduction = 0;
    Buff::OnComplete();
}

void SpecialCostBuff::Destroyed() {
    if (Player* holder = player()) holder->specialCostReduction = 0;
    Buff::Destroyed();
}
