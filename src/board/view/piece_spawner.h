#pragma once
// Makes board pieces at any point of the world, outside the level's sections: an enemy drawn from a list, a trap, a
// timed trap, a health pick-up or gold. Tools and test scenes use it to put a piece where they need one.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Piece;

class PieceSpawner : public Component {
public:
    static void Describe(Type<PieceSpawner>& type);

    std::vector<Ref<Piece>> enemies;
    Ref<Piece> trap;
    Ref<Piece> timedTrap;
    Ref<Piece> health;
    Ref<Piece> currency;

    /// Each makes a copy, unrotated, at the world position; null when the template (or, for enemies, the list) is
    /// missing. An enemy is drawn uniformly from `enemies`.
    Piece* SpawnEnemy(const Vec3& position) const;
    Piece* SpawnTrap(const Vec3& position) const;
    Piece* SpawnTimedTrap(const Vec3& position) const;
    Piece* SpawnHealthPickup(const Vec3& position) const;
    Piece* SpawnCurrency(const Vec3& position) const;

private:
    static Piece* Spawn(const Piece* original, const Vec3& position);
};
