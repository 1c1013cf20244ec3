/*
 * Ties small board objects to the shared player and to counters. The coin compares itself with the
 * player's buff every frame, health pick-ups keep totals across all instances, and the resetter
 * uses the same refill function as other pieces. The key gives its amount once.
 */
#include "run/pieces/board_pickups.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/hud/lifebar.h"
#include "run/pieces/currency.h"
#include "run/pieces/move_effectors.h"
#include "run/player/player.h"

void RefillPlayerLifebar() {
    if (Player* player = RunPlayer())
        if (Lifebar* bar = player->lifebar()) bar->Refill();
}

void Coin::Describe(Type<Coin>& type) {
    type.Base<Piece>()
        .Field("view", &Coin::view)
        .Field("buffedView", &Coin::buffedView)
        .Field("currency", &Coin::currency)
        .Field("amount", &Coin::amount)
        .Field("amountBuffed", &Coin::amountBuffed);
}

void Coin::Frame() {
    Player* player = RunPlayer();
    if (!player) return;
    const bool buffed = player->hasCoinBuff;
    // Repeated each frame, so the price follows the buff as it starts or ends, up to the moment
    // the gold is taken.
    if (Currency* gold = currency.get(); gold && !gold->taken()) gold->SetAmount(buffed ? amountBuffed : amount);
    // Equality here means the view is in the wrong state, so SetActive runs just on a change.
    if (GameObject* shown = view.get(); shown && shown->activeSelf() == buffed) shown->SetActive(!buffed);
    if (GameObject* shown = buffedView.get(); shown && shown->activeSelf() != buffed) shown->SetActive(buffed);
}

void HealthPickup::Describe(Type<HealthPickup>& type) { type.Base<Piece>(); }

void HealthPickup::Started() {
    Piece::Started();
    ++currentCount;
    ++numSpawned;
    counted_ = true;
}

void HealthPickup::Destroyed() {
    // Skips an object destroyed before it started, which would otherwise pull the live count below
    // the true number. The total in numSpawned is not lowered.
    if (counted_) --currentCount;
    counted_ = false;
}

void LifebarRateResetter::Describe(Type<LifebarRateResetter>& type) { type.Base<Piece>(); }

void LifebarRateResetter::TriggerEntered(Collider& /*other*/) {
    RefillPlayerLifebar();
    Destroy(gameObject());
}

void KeyPickup::Describe(Type<KeyPickup>& type) {
    type.Base<Component>().Field("amount", &KeyPickup::amount).Property("taken", [](const KeyPickup& key) {
        return key.taken_;
    });
}

int KeyPickup::Take() {
    if (taken_) return 0;
    taken_ = true;
    return amount;
}
