// Weak stand-ins for members that the controllers, the tutorial and the enemies call, whose bodies live in their
// owners' files (the player, the health piece, the bars, the item slot, the buff). A strong definition anywhere in
// the link replaces each of them; they only keep a build without those files linking, and do the least that their
// declarations promise.

#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/health/has_health.h"
#include "run/health/has_health_piece.h"
#include "run/health/health_effector.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"

[[gnu::weak]] void HasHealthPiece::Describe(Type<HasHealthPiece>& type) { type.Base<Piece>(); }

[[gnu::weak]] void Buff::Describe(Type<Buff>& type) { type.Base<Component>(); }

[[gnu::weak]] void Player::UseBuff(Buff*) {}

[[gnu::weak]] ChargeBar* Player::chargeBar() const { return chargeBar_.get(); }

[[gnu::weak]] void Player::SetChargeBar(ChargeBar* chargeBar) { chargeBar_ = chargeBar; }

[[gnu::weak]] Lifebar* Player::lifebar() const { return lifebar_.get(); }

[[gnu::weak]] void Player::SetLifebar(Lifebar* lifebar) { lifebar_ = lifebar; }

[[gnu::weak]] int ChargeBar::charges() const { return 0; }

[[gnu::weak]] void ChargeBar::AdjustCharges(int, bool) {}

[[gnu::weak]] void Lifebar::AddAmount(float) {}

[[gnu::weak]] void ItemSlot::Use(Player&) {}

[[gnu::weak]] Vec3 Killable::GetKillerDirection(const HealthEffector& killer) { return killer.transform().forward(); }

[[gnu::weak]] void HasHealth::Describe(Type<HasHealth>& type) {
    type.Base<Killable>().Field("maxHealth", &HasHealth::maxHealth).Field("autoKill", &HasHealth::autoKill);
}

[[gnu::weak]] void Item::Describe(::Type<Item>& type) { type.Base<Component>().Field("type", &Item::type); }

[[gnu::weak]] void ItemSlot::Describe(Type<ItemSlot>& type) {
    type.Base<Component>().Field("cooldown", &ItemSlot::cooldown);
}

[[gnu::weak]] void ItemSlot::SetItemPrefab(Item* prefab) {
    itemPrefab_ = prefab;
    onItemChange.Raise();
}

[[gnu::weak]] void Inventory::Describe(Type<Inventory>& type) { type.Base<Component>(); }

[[gnu::weak]] void HealthEffector::Describe(Type<HealthEffector>& type) { type.Base<Component>(); }
