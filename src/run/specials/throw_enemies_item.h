#pragma once
// The Sumo's enemy thrower: while it lasts, every throwable enemy the player touches is picked up and flung up
// the board onto another target, at least two rows beyond its own, where it hits what the player would hit and dies
// on landing. Enemies that cannot be thrown meet the usual contact damage. Two enemies of one use never aim at the same
// cell.

#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "board/piece.h"
#include "foundation/core/index.h"
#include "run/health/health_effector.h"
#include "run/items/duration_item.h"

class Collider;
class Enemy;

class ThrowEnemiesItem : public DurationItem {
public:
    static void Describe(::Type<ThrowEnemiesItem>& type);

    /// Flight clips: shorter throws play the near one.
    static constexpr float FAR_THROW = 12;

    /// A throw of d units lasts (d / projectileSpeed)^0.75 units of default-clock time.
    float projectileSpeed = 1;
    std::vector<Cell::Type> throwTargetTypes;
    Ref<HealthEffector> playerHealthEffector;
    std::unordered_set<Index2> targettedCells;

    /// The enemy of a collider that may be thrown, or null.
    static Enemy* ThrowableEnemy(const Collider& collider);
    /// Flings the enemy of the collider, as a touch does.
    void Throw(Collider& collider);

    void Use(Player* player) override;
    void PhysicsStep() override;
    void TriggerEntered(Collider& other) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    bool AllowEffector(MoveEffectorPiece* effector);
    bool AllowEffect(Collider* touched);
    void Unsubscribe();
    void WakeColliders();
    static void Tumble(GameObject& body, float duration, float length);

    Ref<Player> subscribed_;
    /// Thrown enemies whose colliders come back at the next physics step.
    std::vector<Ref<Collider>> sleeping_;
};
