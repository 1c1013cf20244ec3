/*
 * Swaps the hero's looks and items for a chicken's and puts them back. Use lends the two slots
 * their replacement items, then switches off the hero's own view and sets a copy of the hex view
 * in its place, keeping references to both. OnComplete brings back view and items for a living
 * hero, but leaves a dead one's view as it is; Destroyed covers an end without completion. Items
 * are lent and returned under this debuff as the key.
 */
#include "run/buffs/kinds/hex_debuff.h"

#include "foundation/core/follow_multi.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/kind_helpers.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"
#include "run/view/player_trail.h"
#include "run/view/player_view.h"

namespace {
/// Makes the trail behind the hero follow only `view`.
void TrailFollows(Player& player, PlayerView& view) {
    if (PlayerTrailGenerator* trail = player.gameObject().GetComponentInChildren<PlayerTrailGenerator>())
        if (FollowMulti* follow = trail->GetComponent<FollowMulti>()) follow->targets = {&view.gameObject()};
}
}  // namespace

void HexDebuff::Describe(Type<HexDebuff>& type) {
    type.Base<Buff>()
        .Field("hexViewPrefab", &HexDebuff::hexViewPrefab)
        .Field("weaponItemPrefab", &HexDebuff::weaponItemPrefab)
        .Field("specialItemPrefab", &HexDebuff::specialItemPrefab);
}

PlayerView* HexDebuff::playerView() const { return playerView_.get(); }

PlayerView* HexDebuff::hexView() const { return hexView_.get(); }

// Refusing a second hex keeps Use from taking the chicken's view for the hero's own and switching
// it off.
bool HexDebuff::CanBeUsed(Player* player) { return player && !player->HasBuff<HexDebuff>(); }

void HexDebuff::Use(Player* onPlayer) {
    if (!onPlayer) return;
    Buff::Use(onPlayer);
    if (Inventory* slots = onPlayer->inventory.get()) {
        weaponSlot_ = slots->weaponSlot();
        specialSlot_ = slots->specialSlot();
    }
    if (ItemSlot* slot = weaponSlot_.get(); slot && weaponItemPrefab) slot->Lend(this, weaponItemPrefab.get());
    if (ItemSlot* slot = specialSlot_.get(); slot && specialItemPrefab) slot->Lend(this, specialItemPrefab.get());

    PlayerView* view = onPlayer->gameObject().GetComponentInChildren<PlayerView>();
    const PlayerView* prefab = hexViewPrefab.get();
    // The items have been lent by now; without a view or a prefab the hex goes on with them alone,
    // and the empty playerView_ makes OnComplete skip the view.
    if (!view || !prefab) return;
    playerView_ = view;
    GameObject& viewObject = view->gameObject();
    GameObject& shown = Content::Instantiate(prefab->gameObject(), viewObject.transform().parent());
    shown.transform().SetLocalPosition(Vec3(0));
    shown.transform().SetLocalRotation(Quat(1, 0, 0, 0));
    shown.name = viewObject.name;
    hexView_ = shown.GetComponent<PlayerView>();
    if (PlayerView* hex = hexView_.get()) {
        hex->SetPlayer(onPlayer);
        hex->SetSmallIcon(view->smallIcon());
        hex->SetFlipped(view->flipped());
        TrailFollows(*onPlayer, *hex);
    }
    // Switched off rather than only hidden, so that it neither flips nor dies along with the chicken.
    view->SetVisible(false);
    viewObject.SetActive(false);
}

void HexDebuff::ReturnItems() {
    if (ItemSlot* slot = weaponSlot_.get()) slot->Return(this);
    if (ItemSlot* slot = specialSlot_.get()) slot->Return(this);
    // Clearing the slots lets Destroyed call this again after OnComplete without a second return.
    weaponSlot_ = nullptr;
    specialSlot_ = nullptr;
}

void HexDebuff::OnComplete() {
    // The base makes the same test, but only at the end, when the restoring below would already
    // have run a second time.
    if (completed()) return;
    Player* holder = player();
    // A hero that died a chicken stays one: only its items come back.
    const HasHealth* health = holder ? holder->GetComponent<HasHealth>() : nullptr;
    const bool dead = health && health->killed;
    if (PlayerView* view = playerView_.get(); view && !dead) {
        view->gameObject().SetActive(true);
        view->SetVisible(true);
        // The hero may have turned while hexed, so the facing is taken from the chicken.
        if (const PlayerView* hex = hexView_.get()) view->SetFlipped(hex->flipped());
        view->FinishFlip();
        if (holder) TrailFollows(*holder, *view);
        if (holder) BuffKinds::PlayAt(view->specialSound, holder->transform().position());
    }
    ReturnItems();
    if (PlayerView* hex = hexView_.get(); hex && !dead) Destroy(hex->gameObject());
    hexView_ = nullptr;
    if (holder)
        if (ChargeBar* bar = holder->chargeBar()) bar->AdjustCharges(-999, false);
    // Comes last, since it raises onComplete and destroys this object: listeners find the
    // restoring already done.
    Buff::OnComplete();
}

void HexDebuff::Destroyed() {
    // Ended without completing (the scene went): the slots still get their own items back.
    ReturnItems();
    Buff::Destroyed();
}
