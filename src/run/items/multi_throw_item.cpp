/*
 * Gathers the throw items among its children at creation and, when used, passes them one by one to
 * the player. The volley object then destroys itself.
 */
#include "run/items/multi_throw_item.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/items/throw_item.h"
#include "run/player/player.h"

void MultiThrowItem::Describe(::Type<MultiThrowItem>& type) { type.Base<PlayerMoveItem>(); }

void MultiThrowItem::Created() {
    PlayerMoveItem::Created();
    std::vector<ThrowItem*> found;
    gameObject().GetComponentsInChildren<ThrowItem>(found, true);
    items.assign(found.begin(), found.end());
}

void MultiThrowItem::Use(Player* player) {
    PlayerMoveItem::Use(player);
    if (!player) return;
    for (const Ref<ThrowItem>& ref : items) {
        ThrowItem* item = ref.get();
        if (!item) continue;
        // Detached first, because a child would be destroyed together with this object at the end
        // of the use.
        item->transform().SetParent(nullptr, true);
        player->UseItem(item, false);
    }
    Destroy(gameObject());
}
