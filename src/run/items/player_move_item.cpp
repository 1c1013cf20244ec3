/*
 * Lets the base item handle the use first, then hops the player by moveAmount, skipping a missing
 * player or zero hop.
 */
#include "run/items/player_move_item.h"

#include "platform/scene/type.h"
#include "run/player/player.h"

void PlayerMoveItem::Describe(::Type<PlayerMoveItem>& type) {
    type.Base<Item>().Field("moveAmount", &PlayerMoveItem::moveAmount);
}

void PlayerMoveItem::Use(Player* player) {
    Item::Use(player);
    if (player && moveAmount != Index2{0, 0}) player->Move(moveAmount, 0, true, true);
}
