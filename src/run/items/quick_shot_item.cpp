/*
 * Spends the ticks of its base class on arrows. A timed tick and a hop both go through Tick, so a
 * hop uses up one of the same ticks and restarts the cooldown. Each shot picks a cell, turns the
 * player towards it, then launches a fresh projectile from the item's position.
 */
#include "run/items/quick_shot_item.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "board/game_board.h"
#include "foundation/sound/sound_effects.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"
#include "run/view/player_view.h"

void QuickShotItem::Describe(::Type<QuickShotItem>& type) {
    type.Base<TickDownItem>()
        .Field("projectileSpeed", &QuickShotItem::projectileSpeed)
        .Field("projectilePrefab", &QuickShotItem::projectilePrefab)
        .Field("throwTargetTypes", &QuickShotItem::throwTargetTypes);
}

void QuickShotItem::Use(Player* player) {
    // Must come before the base call, which already fires the first tick and records its cells.
    targettedCells.clear();
    TickDownItem::Use(player);
    // With ticks at 1 the base call has already completed the item, and OnComplete would have run
    // before the subscription it removes.
    if (!player || completed()) return;
    player->onMoveStart.Add(this, &QuickShotItem::OnPlayerMoveStart);
    subscribed_ = player;
}

void QuickShotItem::OnPlayerMoveStart(Index2) { Tick(); }

void QuickShotItem::OnTick() {
    Player* user = player();
    GameBoard* grid = board();
    if (!user || !grid) return;
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(std::string(shootSound), transform().position(), nullptr, true);
    if (PlayerView* look = playerView(user)) look->SetState(PlayerView::State::Special, false, -1);

    // The cell the hop ends in: index (2, 5) with delta (0, 1) gives (2, 6).
    const Index2 hoppingTo{user->index.x + user->currentMoveDelta().x, user->index.y + user->currentMoveDelta().y};
    targettedCells.insert(hoppingTo);
    const Index2 cell =
        grid->FindNextCellType(throwTargetTypes, user->index.y - 1, &targettedCells, false, GameBoard::MAX_FIND_ROWS);
    // Marks the target as used, so the next tick's search passes over it.
    targettedCells.insert(cell);

    const Vec3 centre = grid->GetCellPosition(cell, true);
    Vec3 facing = centre - user->transform().position();
    // Dropping the height keeps the player upright while turning. The length test avoids
    // normalising a zero vector.
    facing.y = 0;
    if (glm::length(facing) > 0) user->transform().SetRotation(Math::LookRotation(glm::normalize(facing)));

    const Projectile* prefab = projectilePrefab.get();
    if (!prefab) return;
    Projectile& arrow = Content::Instantiate(*prefab);
    arrow.transform().SetPositionAndRotation(transform().position(), Quat(1, 0, 0, 0));
    Vec3 flight = centre - arrow.transform().position();
    // Overshoots the cell's centre by 0.6, so a flight of 4 becomes 4.6. The clip and the duration
    // below use the longer length.
    if (glm::length(flight) > 0) flight += glm::normalize(flight) * 0.6f;
    arrow.distance = flight;
    const float length = glm::length(flight);
    // Time grows with the square root: at speed 1, length 4 takes 2 and length 9 takes 3.
    arrow.duration = std::sqrt(length / projectileSpeed);
    arrow.animationClip = length < FAR_SHOT ? "arrow_shot" : "arrow_shot_far";
    // An arrow that is an item too is used as one, so that weapon buffs and the charge rules see it.
    if (Item* item = arrow.gameObject().GetComponent<Item>()) user->UseItem(item, false);
    arrow.Fire(&user->gameObject(), grid);
}

void QuickShotItem::OnComplete() {
    if (Player* user = subscribed_.get()) user->onMoveStart.Remove(this, &QuickShotItem::OnPlayerMoveStart);
    subscribed_ = nullptr;
    TickDownItem::OnComplete();
}

void QuickShotItem::Destroyed() {
    if (Player* user = subscribed_.get()) user->onMoveStart.Remove(this, &QuickShotItem::OnPlayerMoveStart);
}
