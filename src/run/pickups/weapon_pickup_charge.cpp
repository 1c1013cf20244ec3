/*
 * Follows a weapon from use to pick-up through a chain of callbacks. Using an item while the buff
 * is held adds a landing listener to its projectile; the landing recolours the shadow and lays a
 * pick-up; taking that pick-up destroys the weapon. References are held weakly along the way,
 * since each object can vanish before the next step.
 */
#include "run/pickups/weapon_pickup_charge.h"

#include "board/game_board.h"
#include "effects/blob_shadow.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/items/item.h"
#include "run/pieces/pickup.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"

namespace {
/// The landed weapon's shadow: green, and half as large again.
constexpr Color kPickupShadow{0, 1, 0, 1};
constexpr float kPickupShadowGrowth = 1.5f;
}  // namespace

void WeaponPickupCharge::Describe(Type<WeaponPickupCharge>& type) {
    type.Base<Buff>().Field("pickupPrefab", &WeaponPickupCharge::pickupPrefab);
}

void WeaponPickupCharge::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (onPlayer) onPlayer->onUseItem.Add(this, &WeaponPickupCharge::OnUseItem);
}

void WeaponPickupCharge::OnComplete() {
    // The player can be gone by the time the buff ends, and then there is nothing to unsubscribe
    // from.
    if (Player* holder = player()) holder->onUseItem.Remove(this, &WeaponPickupCharge::OnUseItem);
    Buff::OnComplete();
}

void WeaponPickupCharge::OnUseItem(Item* item) {
    if (!item) return;
    Projectile* thrown = item->gameObject().GetComponent<Projectile>();
    // Items without a projectile on their object never land, so they are left alone.
    if (!thrown) return;
    // Owned by the buff: a landing after the buff has ended makes no pick-up.
    Ref<Projectile> landed(thrown);
    thrown->onCompleteNotDestroyed.Add(this, std::function<void()>([this, landed] {
                                           if (Projectile* weapon = landed.get()) OnLanded(*weapon);
                                       }));
}

void WeaponPickupCharge::OnLanded(Projectile& projectile) {
    if (BlobShadow* shadow = projectile.gameObject().GetComponentInChildren<BlobShadow>(true)) {
        shadow->dynamicSize = true;
        shadow->color = kPickupShadow;
        // A shadow of size 2 becomes 3. This happens even when the lack of a prefab or board stops
        // the pick-up below.
        shadow->size *= kPickupShadowGrowth;
    }
    const Pickup* original = pickupPrefab.get();
    GameBoard* grid = board();
    if (!original || !grid) return;
    // The weapon may lie off centre; going through its cell puts the pick-up on the cell's centre.
    const Index2 cell = grid->GetPositionCell(projectile.transform().position(), false);
    GameObject& made =
        Content::Instantiate(original->gameObject(), grid->GetCellPosition(cell, true), Quat(1, 0, 0, 0));
    if (Pickup* pickup = made.GetComponent<Pickup>()) {
        Ref<GameObject> weapon(&projectile.gameObject());
        // Owned by the pick-up and free of any use of the buff, so that a pick-up taken after the
        // buff has ended still clears its weapon.
        pickup->onTake.Add(pickup, std::function<void(Pickup*)>([weapon](Pickup*) {
                               if (GameObject* lying = weapon.get()) ::Destroy(*lying);
                           }));
    }
}
