/*
 * Turns the player's hops into throws. The start of a hop tests the cell being hopped to and its
 * end the cell the player stands on; both pass CanThrowAt before TryAttack. Attack records the
 * cell in a list shared by all throwers, then spawns the projectile and its marker. Created has to
 * run before the tests, since it builds the range they use.
 */
#include "run/enemies/thrower_enemy.h"

#include <algorithm>

#include "board/game_board.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/x_colour_tweens.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"

void ThrowerEnemy::Describe(Type<ThrowerEnemy>& type) {
    type.Base<Enemy>()
        .Field("throwSound", &ThrowerEnemy::throwSound)
        .Field("projectilePrefab", &ThrowerEnemy::projectilePrefab)
        .Field("targetIndicatorPrefab", &ThrowerEnemy::targetIndicatorPrefab)
        .Field("indicatorFrom", &ThrowerEnemy::indicatorFrom)
        .Field("indicatorTo", &ThrowerEnemy::indicatorTo)
        .Field("startPosition", &ThrowerEnemy::startPosition)
        .Field("minThrowRange", &ThrowerEnemy::minThrowRange);
}

void ThrowerEnemy::Created() {
    Enemy::Created();
    // Built once: a later change to minThrowRange or visionRange does not move the range.
    throwRange_ = NumberRange(minThrowRange, visionRange);
}

void ThrowerEnemy::Destroyed() {
    Enemy::Destroyed();
    // The list is static, so one thrower's end also frees the cells recorded by the others.
    thrownCells_.clear();
}

bool ThrowerEnemy::CanThrowAt(Index2 cell) const {
    // In front means a lower y: from row 7, a cell in row 4 is 3 rows away, while one in row 9
    // gives -2 and fails for a minimum of 0 or more.
    return cell.x == index.x && throwRange_.Contains(static_cast<float>(index.y - cell.y)) &&
           std::find(thrownCells_.begin(), thrownCells_.end(), cell) == thrownCells_.end();
}

void ThrowerEnemy::OnPlayerMoveStart(Index2 delta) {
    Enemy::OnPlayerMoveStart(delta);
    const Piece* player = Piece::player();
    if (!player || player->index == index) return;
    // Aims at the landing cell: a player at (3, 2) hopping by (0, 1) is thrown at in (3, 3).
    const Index2 target = player->index + delta;
    if (CanThrowAt(target)) TryAttack(target);
}

void ThrowerEnemy::OnPlayerMoveEnd() {
    Enemy::OnPlayerMoveEnd();
    const Piece* player = Piece::player();
    if (player && CanThrowAt(player->index)) TryAttack(player->index);
}

void ThrowerEnemy::Attack(Index2 target) {
    Enemy::Attack(target);
    // Recorded even when no projectile prefab is set, so the cell counts as aimed at either way.
    thrownCells_.push_back(target);

    GameBoard* board = Piece::board();
    const Vec3 cell = board ? board->GetCellPosition(target, false) : Vec3(target.x, 0, target.y);
    float flight = 0;
    Projectile* projectile = nullptr;
    if (const Projectile* prefab = projectilePrefab.get()) {
        const GameObject& original = prefab->gameObject();
        GameObject& thrown =
            Content::Instantiate(original, transform().position() + startPosition, original.transform().rotation());
        projectile = thrown.GetComponent<Projectile>();
        // Measured from the spawned position, so startPosition is already included: thrown from
        // 1.5 above the cell, y is -1.5. Set before Fire launches the projectile.
        projectile->distance = cell - thrown.transform().position();
    }
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(throwSound, cell);
    if (projectile) {
        projectile->Fire(&gameObject(), board);
        flight = projectile->duration;
    }
    // The fade lasts the projectile's duration; without a projectile flight is still 0.
    if (const GameObject* prefab = targetIndicatorPrefab.get()) {
        GameObject& marker = Content::Instantiate(*prefab, cell, Quat(1, 0, 0, 0));
        if (SpriteRenderer* sprite = marker.GetComponentInChildren<SpriteRenderer>())
            XSpriteRenderer::ColorFromTo(*sprite, indicatorFrom, indicatorTo, flight, EaseFunctions::easeInCubic);
    }
}
