#pragma once
// A weapon that is itself a projectile: used, it appears at the player's hand and flies off along its flight vector.

#include "platform/core/math.h"
#include "run/items/player_move_item.h"

class Projectile;

class ThrowItem : public PlayerMoveItem {
public:
    static void Describe(::Type<ThrowItem>& type);

    /// Launch offset from the player's position.
    Vec3 throwStart{0, 0, 0};

    Projectile* projectile() const;
    /// The projectile's flight vector.
    Vec3 distance() const;
    /// Aims at a cell: its centre, overshot by 0.5 along the throw.
    void SetTarget(Index2 cell);

    void Created() override;
    void Use(Player* player) override;

private:
    Ref<Projectile> projectile_;
};
