/*
 * Flies the item's own object instead of spawning one. SetTarget stores the flight vector on the
 * projectile, and Use launches along whatever vector is stored, so aiming has to come first.
 */
#include "run/items/throw_item.h"

#include <glm/geometric.hpp>

#include "board/game_board.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"

void ThrowItem::Describe(::Type<ThrowItem>& type) {
    type.Base<PlayerMoveItem>().Field("throwStart", &ThrowItem::throwStart).Property("distance", &ThrowItem::distance);
}

Projectile* ThrowItem::projectile() const { return projectile_.get(); }

void ThrowItem::Created() {
    PlayerMoveItem::Created();
    projectile_ = gameObject().GetComponent<Projectile>();
}

Vec3 ThrowItem::distance() const {
    Projectile* p = projectile();
    return p ? p->distance : Vec3(0);
}

void ThrowItem::SetTarget(Index2 cell) {
    Projectile* p = projectile();
    GameBoard* grid = board();
    if (!p || !grid) return;
    // Measured from the item's current position plus throwStart, so it fits the launch in Use when
    // the item stands where the player will be.
    Vec3 flight = grid->GetCellPosition(cell, true) - (p->transform().position() + throwStart);
    // A flight of 3 becomes 3.5; a zero vector has no direction and stays zero.
    if (glm::length(flight) > 0) flight += glm::normalize(flight) * 0.5f;
    p->distance = flight;
}

void ThrowItem::Use(Player* player) {
    PlayerMoveItem::Use(player);
    if (!player) return;
    gameObject().SetActive(true);
    transform().SetPosition(player->transform().position() + throwStart);
    if (Projectile* p = projectile()) p->Fire(&player->gameObject(), board());
}
