/*
 * Copies piece templates into the world at a requested point; the public calls differ only in
 * which template they hand to Spawn, which does the copying and the null check.
 */
#include "board/view/piece_spawner.h"

#include "board/piece.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void PieceSpawner::Describe(Type<PieceSpawner>& type) {
    type.Base<Component>()
        .Field("enemies", &PieceSpawner::enemies)
        .Field("trap", &PieceSpawner::trap)
        .Field("timedTrap", &PieceSpawner::timedTrap)
        .Field("health", &PieceSpawner::health)
        .Field("currency", &PieceSpawner::currency);
}

// Copies the template's whole game object and returns the piece on the copy, not the template; no
// parent is passed.
Piece* PieceSpawner::Spawn(const Piece* original, const Vec3& position) {
    if (!original) return nullptr;
    GameObject& copy = Content::Instantiate(original->gameObject(), position, Quat(1, 0, 0, 0));
    return copy.GetComponent<Piece>();
}

Piece* PieceSpawner::SpawnEnemy(const Vec3& position) const {
    // Tested first, because an empty list has no index to draw. With three enemies, Range(0, 3)
    // has to give 0, 1 or 2.
    if (enemies.empty()) return nullptr;
    return Spawn(enemies[static_cast<size_t>(Random::Range(0, static_cast<int>(enemies.size())))].get(), position);
}

Piece* PieceSpawner::SpawnTrap(const Vec3& position) const { return Spawn(trap.get(), position); }
Piece* PieceSpawner::SpawnTimedTrap(const Vec3& position) const { return Spawn(timedTrap.get(), position); }
Piece* PieceSpawner::SpawnHealthPickup(const Vec3& position) const { return Spawn(health.get(), position); }
Piece* PieceSpawner::SpawnCurrency(const Vec3& position) const { return Spawn(currency.get(), position); }
