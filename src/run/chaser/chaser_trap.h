#pragma once
// A gravestone on a chaser-trap cell. Once the hero has broken it and hopped off its cell,
// a ghost rises from the grave and chases the hero, once. The ghost amulet spares its wearer: at its first level
// nothing rises, at its second a friendly ghost flies out at once and fights for the hero.

#include "board/piece.h"
#include "platform/core/ref.h"

class Chaser;
class Killable;
class Player;
class Projectile;

class ChaserTrap : public Piece {
public:
    static void Describe(Type<ChaserTrap>& type);

    /// The hostile ghost.
    Ref<Chaser> ghostPrefab;
    /// Fired for a wearer of the second-level amulet.
    Ref<Projectile> friendlyGhostPrefab;
    /// The breakable gravestone; the trap waits while it stands.
    Ref<Killable> gravestone;
    /// The trap has spawned; it spawns at most once.
    bool didSpawn = false;

    /// Spawns when the hero is known and either wears the second-level amulet or has left the trap's cell.
    void TrySpawn();
    /// Raises what the amulet level calls for (0: none worn) and removes the trap.
    void Spawn(int amuletLevel);

    void Frame() override;
};

/// The level of the ghost amulet the player wears: 0 without one, else 1 or 2.
int GhostAmuletLevel(const Player& player);
